#pragma once

#include "Cache.h"
#include "Sheet.h"

namespace vantor::bake {

constexpr int pixelsPerUnit = 2;

/// A rendered sprite.
struct Drawing {
    /// Renders the sprite into the cache unless it is there, and returns its entry.
    static fs::path prepare(const SpriteSource& source, const Cache& cache);
    static Drawing of(const SpriteSource& source, const Cache& cache);

    Box box; ///< In units from the pivot.
    Bitmap bitmap;
};

} // namespace vantor::bake
