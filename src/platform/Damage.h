#pragma once

#include "platform/Picture.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace vantor {

/// Some of a frame's squares, as bits along each row, so that a run of squares is taken at once.
class SquareSet {
public:
    static constexpr int wordBits = 64;

    SquareSet() = default;
    SquareSet(int columns, int rows)
        : wordsInRow((columns + wordBits - 1) / wordBits)
        , bits(static_cast<size_t>(wordsInRow) * rows, 0)
    {
    }

    int words() const { return wordsInRow; }
    std::uint64_t* row(int row) { return &bits[static_cast<size_t>(row) * wordsInRow]; }
    const std::uint64_t* row(int row) const { return &bits[static_cast<size_t>(row) * wordsInRow]; }
    bool has(int column, int row) const { return (this->row(row)[column / wordBits] >> (column % wordBits) & 1) != 0; }
    void add(int column, int row) { this->row(row)[column / wordBits] |= std::uint64_t{1} << (column % wordBits); }
    void clear() { std::ranges::fill(bits, 0); }

    /// Of the columns from `first` to `last`, those in word `word`.
    static std::uint64_t columnsIn(int word, int first, int last)
    {
        const int low = std::max(first - word * wordBits, 0);
        const int high = std::min(last - word * wordBits, wordBits - 1);
        if (low > high)
            return 0;
        const std::uint64_t upTo = high == wordBits - 1 ? ~std::uint64_t{0} : (std::uint64_t{1} << (high + 1)) - 1;
        return upTo & ~((std::uint64_t{1} << low) - 1);
    }

    /// Calls `each(first, last)` for each run of columns whose bits are set in `row`, a row of `words` words.
    template <typename Each>
    static void forEachRun(const std::uint64_t* row, int words, const Each& each);

private:
    int wordsInRow = 0;
    std::vector<std::uint64_t> bits;
};

template <typename Each>
void SquareSet::forEachRun(const std::uint64_t* row, int words, const Each& each)
{
    int first = -1;
    for (int word = 0; word < words; ++word) {
        std::uint64_t bits = row[word];
        int at = 0;
        while (at < wordBits) {
            // The run open from the word before goes on over the ones at the bottom of this word.
            if (first >= 0) {
                const int ones = std::countr_one(bits >> at);
                at += ones;
                if (at >= wordBits)
                    break;
                each(first, word * wordBits + at - 1);
                first = -1;
            }
            const std::uint64_t rest = at < wordBits ? bits >> at : 0;
            if (rest == 0)
                break;
            at += std::countr_zero(rest);
            first = word * wordBits + at;
        }
    }
    if (first >= 0)
        each(first, words * wordBits - 1);
}

/// Which squares of a frame show something else than they did in the frame before. Each square keeps a mark of all
/// that was drawn over it, in order; a square whose mark is the same as the last frame's holds the same pixels, and
/// need not be drawn again.
class Damage {
public:
    static constexpr int side = 16;

    explicit Damage(PixelSize size);

    /// Starts the marks of a new frame.
    void begin();
    /// Adds something drawn within `area`, told apart from all else by `what`.
    void mark(PixelRect area, std::uint64_t what);
    /// Compares the new frame's marks with the last's, or takes every square as changed when the pixels kept are not
    /// the last frame's; the new marks become the last.
    void settle(bool isKept);

    bool isChanged(int column, int row) const { return changed.has(column, row); }
    /// The squares that changed.
    const SquareSet& changedSquares() const { return changed; }
    bool isWhole() const { return changedPixels == total.width * total.height; }
    bool isNone() const { return changedPixels == 0; }
    std::int64_t pixelsChanged() const { return changedPixels; }
    /// The changed squares, run together into rectangles.
    const std::vector<PixelRect>& areas() const { return changedAreas; }
    /// What changed since the last call, for a screen that shows only that again.
    std::vector<PixelRect> takeUnshown();

    static std::uint64_t mix(std::uint64_t seed, std::uint64_t value)
    {
        // The order counts: the same sprites drawn in another order are another picture.
        std::uint64_t mixed = (seed ^ value) * 0x9e3779b97f4a7c15U;
        mixed ^= mixed >> 29;
        return mixed * 0xbf58476d1ce4e5b9U + 1;
    }

private:
    /// A square's mark is its last one times `chainFactor`, plus what is drawn over it: what is drawn being told by
    /// marks mixed already, another list of it, or the same in another order, gives another mark but by chance.
    static constexpr std::uint64_t chainFactor = 0x9e3779b97f4a7c15U;
    /// The number that `chainFactor` times is one, in the numbers of 64 bits.
    static constexpr std::uint64_t chainInverse()
    {
        std::uint64_t inverse = chainFactor; // Right in the lowest 3 bits, and each step doubles them.
        for (int step = 0; step < 5; ++step)
            inverse *= 2 - chainFactor * inverse;
        return inverse;
    }

    /// The squares of a row hold their marks as `stored * scale + shift`: a mark across the whole width of the frame,
    /// as the menu's backdrops and sheets of rain are, then changes these rather than every square of the row.
    struct RowMarks {
        std::uint64_t scale = 1;
        std::uint64_t unscale = 1; ///< The number that `scale` times is one.
        std::uint64_t shift = 0;
    };

    size_t index(int column, int row) const { return static_cast<size_t>(row) * columns + column; }
    std::vector<PixelRect> areasOf(const SquareSet& squares) const;

    PixelSize total;
    int columns = 0;
    int rows = 0;
    std::vector<std::uint64_t> marks; ///< As stored, until the frame is settled.
    std::vector<RowMarks> rowMarks;
    std::vector<std::uint64_t> lastMarks;
    SquareSet changed;
    SquareSet unshown;
    std::vector<PixelRect> changedAreas;
    std::int64_t changedPixels = 0;
};

} // namespace vantor
