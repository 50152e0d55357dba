/*
 * Sorts a picture's blocks into clear, opaque and mixed, and answers for an area by combining the
 * blocks it touches. A block's pixels are read once, in `blockAt`, and the verdict stays in
 * `blocks`; `lookBits` copies it into rows of bits, so that many columns are tested with one mask.
 * `lookAlong` must come before `ofAlong`, since it sets the rows and the merged words that the
 * latter reads. Mixed is the answer for an empty area too.
 */
#include "platform/Coverage.h"

#include "platform/Damage.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace vantor {

namespace {

constexpr std::uint32_t opaqueAlpha = 0xff000000;
} // namespace

// Sides are rounded up, so a last, partly filled block counts: 20 pixels give (20 + 7) / 8 = 3
// columns. No pixels are read yet.
Coverage::Coverage(PixelSize size)
    : columns((size.width + blockSide - 1) / blockSide)
    , rows((size.height + blockSide - 1) / blockSide)
    , blocks(static_cast<size_t>(columns) * rows, Kind::Unknown)
{
}

Coverage::Coverage(PixelSize size, std::vector<Kind> blocks)
    : columns((size.width + blockSide - 1) / blockSide)
    , rows((size.height + blockSide - 1) / blockSide)
    , blocks(std::move(blocks))
{
    // A list too short is filled up with Mixed, which claims neither that a block is clear nor
    // that it is opaque.
    this->blocks.resize(static_cast<size_t>(columns) * rows, Kind::Mixed);
    makeBits();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const size_t at = static_cast<size_t>(row) * words + column / SquareSet::wordBits;
            const std::uint64_t bit = std::uint64_t{1} << (column % SquareSet::wordBits);
            const Kind kind = this->blocks[static_cast<size_t>(row) * columns + column];
            // Marking every block as looked at keeps `lookBits` from being called for them, mixed
            // ones included.
            lookedBits[at] |= bit;
            clearBits[at] |= kind == Kind::Clear ? bit : 0;
            opaqueBits[at] |= kind == Kind::Opaque ? bit : 0;
        }
    }
}

void Coverage::makeBits()
{
    // A nonzero `words` means that the rows exist; making them again would wipe what was already
    // looked at.
    if (words != 0 || columns == 0)
        return;
    words = (columns + SquareSet::wordBits - 1) / SquareSet::wordBits;
    const size_t size = static_cast<size_t>(words) * rows;
    lookedBits.assign(size, 0);
    clearBits.assign(size, 0);
    opaqueBits.assign(size, 0);
}

template <typename BlockAt>
Coverage::Kind Coverage::over(PixelRect area, const BlockAt& blockAt) const
{
    // The near edges round down and the far ones up, so each block touched counts: x = 5 with
    // width 4 gives columns 0 up to, but not including, (5 + 4 + 7) / 8 = 2. Clamping cuts off
    // what lies outside the picture.
    const int left = std::clamp(area.x / blockSide, 0, columns);
    const int top = std::clamp(area.y / blockSide, 0, rows);
    const int right = std::clamp((area.x + area.width + blockSide - 1) / blockSide, left, columns);
    const int bottom = std::clamp((area.y + area.height + blockSide - 1) / blockSide, top, rows);
    if (left == right || top == bottom)
        return Kind::Mixed;
    const Kind first = blockAt(left, top);
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
            // One mixed block settles the answer, so the blocks after it stay unread.
            if (first == Kind::Mixed || blockAt(column, row) != first)
                return Kind::Mixed;
        }
    }
    return first;
}

Coverage::Kind Coverage::of(const Picture& picture, PixelRect area)
{
    return over(area, [&](int column, int row) { return blockAt(picture, column, row); });
}

Coverage::Kind Coverage::of(PixelRect area) const
{
    return over(area, [&](int column, int row) { return blocks[static_cast<size_t>(row) * columns + column]; });
}

// Being const, this cannot make the rows of bits: they must exist already, from the constructor
// that takes known blocks or from `lookAlong`. A column keeps its bit only if it has it in each of
// the rows.
void Coverage::bitsAlong(
    int top, int height, std::vector<std::uint64_t>& clear, std::vector<std::uint64_t>& opaque) const
{
    const int first = std::clamp(top / blockSide, 0, rows);
    const int last = std::clamp((top + height + blockSide - 1) / blockSide, first, rows);
    // Over rows of none, every column is mixed, as `of` tells of an area of none.
    const std::uint64_t every = first == last ? 0 : ~std::uint64_t{0};
    clear.assign(static_cast<size_t>(words), every);
    opaque.assign(static_cast<size_t>(words), every);
    for (int row = first; row < last; ++row) {
        const std::uint64_t* clearRow = &clearBits[static_cast<size_t>(row) * words];
        const std::uint64_t* opaqueRow = &opaqueBits[static_cast<size_t>(row) * words];
        for (size_t word = 0; word < static_cast<size_t>(words); ++word) {
            clear[word] &= clearRow[word];
            opaque[word] &= opaqueRow[word];
        }
    }
    // A reader joins each word with the next one, so a word of zeros must follow the last.
    clear.push_back(0);
    opaque.push_back(0);
}

void Coverage::lookAlong(const Picture& picture, int top, int height, int x, int width)
{
    alongTop = std::clamp(top / blockSide, 0, rows);
    alongBottom = std::clamp((top + height + blockSide - 1) / blockSide, alongTop, rows);
    alongLeft = std::clamp(x / blockSide, 0, columns);
    alongRight = std::clamp((x + width + blockSide - 1) / blockSide, alongLeft, columns);
    makeBits();
    alongClear.assign(static_cast<size_t>(words) + 1, 0);
    alongOpaque.assign(static_cast<size_t>(words) + 1, 0);
    if (alongTop == alongBottom || alongLeft == alongRight)
        return;
    const int firstWord = alongLeft / SquareSet::wordBits;
    const int lastWord = (alongRight - 1) / SquareSet::wordBits;
    // Only words that the columns touch start full, ready to be narrowed row by row. Bits beside
    // the asked columns in the first and last word may be stale or unread, which is why `ofAlong`
    // checks its range before trusting them.
    std::fill(alongClear.begin() + firstWord, alongClear.begin() + lastWord + 1, ~std::uint64_t{0});
    std::fill(alongOpaque.begin() + firstWord, alongOpaque.begin() + lastWord + 1, ~std::uint64_t{0});
    for (int row = alongTop; row < alongBottom; ++row) {
        const size_t start = static_cast<size_t>(row) * words;
        for (int word = firstWord; word <= lastWord; ++word) {
            const std::uint64_t wanted = SquareSet::columnsIn(word, alongLeft, alongRight - 1);
            if ((wanted & ~lookedBits[start + word]) != 0)
                lookBits(picture, row, word, wanted);
            alongClear[static_cast<size_t>(word)] &= clearBits[start + word];
            alongOpaque[static_cast<size_t>(word)] &= opaqueBits[start + word];
        }
    }
}

void Coverage::lookBits(const Picture& picture, int row, int word, std::uint64_t wanted)
{
    const size_t at = static_cast<size_t>(row) * words + word;
    // `rest & (rest - 1)` drops the lowest set bit, so only blocks not yet looked at are visited:
    // wanted 1101 with 0100 looked at leaves 1001, which visits bits 0 and 3.
    for (std::uint64_t rest = wanted & ~lookedBits[at]; rest != 0; rest &= rest - 1) {
        const int bit = std::countr_zero(rest);
        const Kind kind = blockAt(picture, word * SquareSet::wordBits + bit, row);
        if (kind == Kind::Clear)
            clearBits[at] |= std::uint64_t{1} << bit;
        else if (kind == Kind::Opaque)
            opaqueBits[at] |= std::uint64_t{1} << bit;
    }
    // A mixed block gets only this bit, and is told from an unread one by it.
    lookedBits[at] |= wanted;
}

Coverage::Kind Coverage::ofAlong(const Picture& picture, int x, int width)
{
    // Most areas lie within the columns looked at, and read a few blocks.
    constexpr int mostBlocks = SquareSet::wordBits - 1;
    // A negative x is left to the slower path, because division rounds it toward zero and the
    // first block would be wrong.
    if (x >= 0 && width > 0 && alongTop < alongBottom) {
        const int first = x / blockSide;
        const int end = (x + width + blockSide - 1) / blockSide;
        if (first >= alongLeft && end <= alongRight && end - first <= mostBlocks) {
            const auto word = static_cast<size_t>(first / SquareSet::wordBits);
            const int shift = first % SquareSet::wordBits;
            const auto bitsFrom = [&](const std::vector<std::uint64_t>& bits) {
                // The shift to the left is split in two because at `shift` 0 a single one would be
                // by the whole word's width, which is undefined; split, it pushes out all bits of
                // the next word, as needed.
                return bits[word] >> shift | bits[word + 1] << 1 << (SquareSet::wordBits - 1 - shift);
            };
            // x = 12 with width 10 gives blocks 1 up to 3, so two bits are wanted: (1 << 2) - 1 =
            // 3. The limit on blocks keeps this shift below the word's width.
            const std::uint64_t wanted = (std::uint64_t{1} << (end - first)) - 1;
            return (bitsFrom(alongClear) & wanted) == wanted ? Kind::Clear
                : (bitsFrom(alongOpaque) & wanted) == wanted ? Kind::Opaque
                                                             : Kind::Mixed;
        }
    }
    // Areas that are wide or reach beyond the columns looked at are clamped as in `over` and
    // tested row by row, reading further blocks as needed. Before any `lookAlong` the rows are
    // empty, so the answer is Mixed and the unmade bits are not touched.
    const int left = std::clamp(x / blockSide, 0, columns);
    const int right = std::clamp((x + width + blockSide - 1) / blockSide, left, columns);
    if (left == right || alongTop == alongBottom)
        return Kind::Mixed;
    bool isClear = true;
    bool isOpaque = true;
    // The bits wanted of the first and the last word are worked out once, for all the rows; those between are whole.
    const int firstWord = left / SquareSet::wordBits;
    const int lastWord = (right - 1) / SquareSet::wordBits;
    const std::uint64_t firstWanted = SquareSet::columnsIn(firstWord, left, right - 1);
    const std::uint64_t lastWanted = SquareSet::columnsIn(lastWord, left, right - 1);
    for (int row = alongTop; row < alongBottom && (isClear || isOpaque); ++row) {
        const size_t start = static_cast<size_t>(row) * words;
        for (int word = firstWord; word <= lastWord; ++word) {
            // The first word is tested first, because when it is also the last its mask already
            // holds both ends.
            const std::uint64_t wanted = word == firstWord ? firstWanted
                : word == lastWord                         ? lastWanted
                                                           : ~std::uint64_t{0};
            if ((wanted & ~lookedBits[start + word]) != 0)
                lookBits(picture, row, word, wanted);
            isClear = isClear && (clearBits[start + word] & wanted) == wanted;
            isOpaque = isOpaque && (opaqueBits[start + word] & wanted) == wanted;
        }
    }
    return isClear ? Kind::Clear : isOpaque ? Kind::Opaque : Kind::Mixed;
}

Coverage::Kind Coverage::blockAt(const Picture& picture, int column, int row)
{
    // A reference, so that the verdict assigned below is stored for later calls.
    Kind& kind = blocks[static_cast<size_t>(row) * columns + column];
    if (kind != Kind::Unknown)
        return kind;
    // The bits that any pixel has, and those that every one has.
    std::uint32_t any = 0;
    // Starting from the alpha bits alone leaves colour out of the test: one pixel with alpha 0x80
    // among opaque ones leaves 0x80000000, so the block is mixed.
    std::uint32_t every = opaqueAlpha;
    // A block at the edge is judged by the pixels it has: in a picture 20 wide, column 2 reads x
    // from 16 to 19.
    const int right = std::min((column + 1) * blockSide, picture.size.width);
    for (int y = row * blockSide; y < std::min((row + 1) * blockSide, picture.size.height); ++y) {
        for (int x = column * blockSide; x < right; ++x) {
            any |= picture.at(x, y);
            every &= picture.at(x, y);
        }
    }
    // Clear needs every bit to be zero, so a pixel with no alpha but some colour makes its block
    // mixed.
    kind = any == 0 ? Kind::Clear : every == opaqueAlpha ? Kind::Opaque : Kind::Mixed;
    return kind;
}

} // namespace vantor
