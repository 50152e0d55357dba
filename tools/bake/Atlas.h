#pragma once

#include "Cache.h"
#include "Sheet.h"

namespace vantor::bake {

constexpr auto atlasIndexFile = "index.json";

/// Packs a sheet into pages: "N.png" at 1x and "N@2x.png", laid out alike, and an index of where each sprite lies.
/// Returns the cache entry that holds them.
fs::path packAtlas(const Sheet& sheet, const Cache& cache);

} // namespace vantor::bake
