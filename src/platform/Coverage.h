#pragma once

#include "platform/Picture.h"

#include <vector>

namespace vantor {

/// Which parts of a picture are clear and which opaque, in blocks, so that a canvas can pass over what a sprite does
/// not cover and leave out what a sprite in front of it hides. A block is looked at when it is first asked about.
class Coverage {
public:
    enum class Kind : std::uint8_t { Clear, Opaque, Mixed, Unknown };

    /// Pixels to the side of a block.
    static constexpr int blockSide = 8;

    explicit Coverage(PixelSize size);
    /// Of a picture whose blocks are all known already, left to right and top to bottom, such as pixels filtered
    /// from another picture and kept apart from it.
    Coverage(PixelSize size, std::vector<Kind> blocks);

    /// Clear or opaque only when every pixel of the blocks that the area touches is. The picture is the one that the
    /// coverage was made for.
    Kind of(const Picture& picture, PixelRect area);
    /// The same, where every block is known.
    Kind of(PixelRect area) const;

private:
    Kind blockAt(const Picture& picture, int column, int row);
    template <typename BlockAt>
    Kind over(PixelRect area, const BlockAt& blockAt) const;

    int columns = 0;
    int rows = 0;
    std::vector<Kind> blocks;
};

} // namespace vantor
