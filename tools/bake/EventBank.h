#pragma once

#include "Files.h"
#include "Jobs.h"

#include <map>

namespace vantor::bake {

/// Seconds, by the clip's name.
using ClipLengths = std::map<std::string, float>;

/// The hand-written events as the JSON that the game reads. A faulty event is reported and left out.
std::string compileEventBank(const fs::path& file, const ClipLengths& clips, Jobs& jobs);

} // namespace vantor::bake
