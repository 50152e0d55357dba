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
    /// `lookAlong` takes the rows from `top`, `height` high, and looks at their blocks from column `x`, `width` wide,
    /// and `ofAlong` tells of the area of those rows from column `x`, `width` wide, what `of` would: from a few words
    /// where the area lies within the columns looked at.
    void lookAlong(const Picture& picture, int top, int height, int x, int width);
    Kind ofAlong(const Picture& picture, int x, int width);
    /// The same where every block is known, such as a sheet of rain whose squares are asked about in every frame: from
    /// bits, of each column of blocks whether it is clear and whether it is opaque over the rows from `top`, `height`
    /// high, as `bitsAlong` sets them, so that a square of the sheet is told from a few words.
    void bitsAlong(int top, int height, std::vector<std::uint64_t>& clear, std::vector<std::uint64_t>& opaque) const;
    Kind ofBits(
        const std::vector<std::uint64_t>& clear, const std::vector<std::uint64_t>& opaque, int x, int width) const
    {
        constexpr int wordBits = 64;
        const int left = std::clamp(x / blockSide, 0, columns);
        const int right = std::clamp((x + width + blockSide - 1) / blockSide, left, columns);
        if (left == right)
            return Kind::Mixed;
        bool isClear = true;
        bool isOpaque = true;
        // The bits from `at` on, from two words side by side: the rows of bits end in a word of none.
        const auto bitsFrom = [](const std::vector<std::uint64_t>& bits, int at) {
            const auto word = static_cast<size_t>(at / wordBits);
            const int shift = at % wordBits;
            return bits[word] >> shift | bits[word + 1] << 1 << (wordBits - 1 - shift);
        };
        for (int at = left; at < right && (isClear || isOpaque); at += wordBits) {
            const int count = std::min(right - at, wordBits);
            const std::uint64_t wanted = count == wordBits ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
            isClear = isClear && (bitsFrom(clear, at) & wanted) == wanted;
            isOpaque = isOpaque && (bitsFrom(opaque, at) & wanted) == wanted;
        }
        return isClear ? Kind::Clear : isOpaque ? Kind::Opaque : Kind::Mixed;
    }
    /// Of the bits along a row, as `bitsAlong` sets them, keeps those that begin `count` set bits, 1 to 3: a square
    /// that reads so many blocks from one of them on is then told by one bit.
    static void keepRuns(std::vector<std::uint64_t>& bits, int count)
    {
        constexpr int wordBits = 64;
        // The last word is one of none, and each word reads the one after as it still was.
        for (size_t word = 0; word + 1 < bits.size(); ++word) {
            std::uint64_t run = bits[word];
            for (int next = 1; next < count; ++next)
                run &= bits[word] >> next | bits[word + 1] << (wordBits - next);
            bits[word] = run;
        }
    }
    int blockColumns() const { return columns; }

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
    int alongLeft = 0;
    int alongRight = 0;
    /// Of the columns of blocks looked at along the rows, those clear and those opaque in all of them; and a word of
    /// none past the last.
    std::vector<std::uint64_t> alongClear;
    std::vector<std::uint64_t> alongOpaque;
};

} // namespace vantor
