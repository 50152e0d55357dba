#pragma once

#include "platform/Picture.h"

#include <algorithm>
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
    /// The same for many areas of the same rows, such as those that the squares along a row of a sprite read:
    /// `lookAlong` takes the rows from `top`, `height` high, and `ofAlong` tells of the area of those rows from column
    /// `x`, `width` wide, what `of` would.
    void lookAlong(int top, int height);
    Kind ofAlong(const Picture& picture, int x, int width);
    /// The same where every block is known, such as a sheet of rain whose squares are asked about in every frame:
    /// `columnsAlong` sets in `kinds` what each column of blocks that `area` touches is over the rows it touches, and
    /// `ofColumns` tells from them of the area of those rows from column `x`, `width` wide, what `of` would.
    void columnsAlong(PixelRect area, std::vector<Kind>& kinds) const;
    static Kind ofColumns(const std::vector<Kind>& kinds, int x, int width)
    {
        const int count = static_cast<int>(kinds.size());
        const int left = std::clamp(x / blockSide, 0, count);
        const int right = std::clamp((x + width + blockSide - 1) / blockSide, left, count);
        if (left == right)
            return Kind::Mixed;
        const Kind first = kinds[static_cast<size_t>(left)];
        for (int column = left + 1; column < right && first != Kind::Mixed; ++column) {
            if (kinds[static_cast<size_t>(column)] != first)
                return Kind::Mixed;
        }
        return first;
    }

private:
    Kind blockAt(const Picture& picture, int column, int row);
    /// Makes the rows of bits, once.
    void makeBits();
    /// Looks at the blocks of a row that `wanted` holds and that were not looked at yet.
    void lookBits(const Picture& picture, int row, int word, std::uint64_t wanted);
    template <typename BlockAt>
    Kind over(PixelRect area, const BlockAt& blockAt) const;

    int columns = 0;
    int rows = 0;
    std::vector<Kind> blocks;
    // The blocks of each row as bits, so that a run of them along a row is taken at once: those looked at, and of
    // those the clear and the opaque ones; made when first asked for.
    int words = 0;
    std::vector<std::uint64_t> lookedBits;
    std::vector<std::uint64_t> clearBits;
    std::vector<std::uint64_t> opaqueBits;
    int alongTop = 0;
    int alongBottom = 0;
};

} // namespace vantor
