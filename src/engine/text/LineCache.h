#pragma once

#include "engine/text/TextStyle.h"
#include "platform/Picture.h"

#include <map>

namespace vantor {

/// Pictures of single lines of text, in white at the very size that they are shown.
class LineCache {
public:
    /// Sizes are in pixels.
    struct Key {
        std::u32string characters;
        TextStyle::Face face = TextStyle::Face::Heading;
        float size = 0;
        float outline = 0;

        // clang-tidy 14 takes the 0 that a defaulted <=> compares with for a null pointer.
        auto operator<=>(const Key&) const = default; // NOLINT(modernize-use-nullptr)
    };

    struct Line {
        SharedPicture picture;
        Vec2 baseline; ///< Its left end, in the picture.
        int lastUse = 0;
    };

    static LineCache& get();

    const Line& lineFor(const Key& key);
    /// Once for each frame drawn: forgets the lines that have not been shown for a while.
    void age();

private:
    static Line render(const Key& key);

    std::map<Key, Line> lines;
    int clock = 0;
};

} // namespace vantor
