#pragma once

#include "platform/Geometry.h"

#include <string>
#include <vector>

namespace vantor {

/// One baked picture. It stays valid for as long as the runtime.
struct SpriteImage {
    std::string name;
    Rect bounds; ///< In view units around its pivot, y up.
};

/// The baked sprite collections. Indexes are read when first asked for, and pixels when first drawn.
class SpriteLibrary {
public:
    static SpriteLibrary& get();

    /// Null when the collection has no such sprite.
    const SpriteImage* find(std::string_view collection, std::string_view name);
    /// Every sprite, as "collection/name".
    std::vector<std::string> names();

    /// "desktop" (twice as fine) or "1x".
    void setResolutionSet(std::string_view name);
    const std::string& resolutionSet() const;
    void releaseUnused();
};

} // namespace vantor
