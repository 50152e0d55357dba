#include "platform/Coverage.h"

#include "platform/Damage.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace vantor {

namespace {

constexpr std::uint32_t opaqueAlpha = 0xff000000;
} // namespace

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
    this->blocks.resize(static_cast<size_t>(columns) * rows, Kind::Mixed);
}

void Coverage::makeBits()
{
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
    const int left = std::clamp(area.x / blockSide, 0, columns);
    const int top = std::clamp(area.y / blockSide, 0, rows);
    const int right = std::clamp((area.x + area.width + blockSide - 1) / blockSide, left, columns);
    const int bottom = std::clamp((area.y + area.height + blockSide - 1) / blockSide, top, rows);
    if (left == right || top == bottom)
        return Kind::Mixed;
    const Kind first = blockAt(left, top);
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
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

void Coverage::columnsAlong(PixelRect area, std::vector<Kind>& kinds) const
{
    kinds.resize(static_cast<size_t>(columns));
    const int left = std::clamp(area.x / blockSide, 0, columns);
    const int top = std::clamp(area.y / blockSide, 0, rows);
    const int right = std::clamp((area.x + area.width + blockSide - 1) / blockSide, left, columns);
    const int bottom = std::clamp((area.y + area.height + blockSide - 1) / blockSide, top, rows);
    Kind* const along = kinds.data();
    if (top == bottom) {
        std::fill(along + left, along + right, Kind::Mixed);
        return;
    }
    // A row at a time, as the blocks lie: a column whose block differs from the one above is mixed, and stays so.
    const Kind* const first = blocks.data() + static_cast<size_t>(top) * columns;
    std::copy(first + left, first + right, along + left);
    for (int row = top + 1; row < bottom; ++row) {
        const Kind* const below = blocks.data() + static_cast<size_t>(row) * columns;
        for (int column = left; column < right; ++column)
            along[column] = below[column] == along[column] ? along[column] : Kind::Mixed;
    }
}

void Coverage::lookAlong(int top, int height)
{
    alongTop = std::clamp(top / blockSide, 0, rows);
    alongBottom = std::clamp((top + height + blockSide - 1) / blockSide, alongTop, rows);
    makeBits();
}

void Coverage::lookBits(const Picture& picture, int row, int word, std::uint64_t wanted)
{
    const size_t at = static_cast<size_t>(row) * words + word;
    for (std::uint64_t rest = wanted & ~lookedBits[at]; rest != 0; rest &= rest - 1) {
        const int bit = std::countr_zero(rest);
        const Kind kind = blockAt(picture, word * SquareSet::wordBits + bit, row);
        if (kind == Kind::Clear)
            clearBits[at] |= std::uint64_t{1} << bit;
        else if (kind == Kind::Opaque)
            opaqueBits[at] |= std::uint64_t{1} << bit;
    }
    lookedBits[at] |= wanted;
}

Coverage::Kind Coverage::ofAlong(const Picture& picture, int x, int width)
{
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
    Kind& kind = blocks[static_cast<size_t>(row) * columns + column];
    if (kind != Kind::Unknown)
        return kind;
    // The bits that any pixel has, and those that every one has.
    std::uint32_t any = 0;
    std::uint32_t every = opaqueAlpha;
    const int right = std::min((column + 1) * blockSide, picture.size.width);
    for (int y = row * blockSide; y < std::min((row + 1) * blockSide, picture.size.height); ++y) {
        for (int x = column * blockSide; x < right; ++x) {
            any |= picture.at(x, y);
            every &= picture.at(x, y);
        }
    }
    kind = any == 0 ? Kind::Clear : every == opaqueAlpha ? Kind::Opaque : Kind::Mixed;
    return kind;
}

} // namespace vantor
