/*
 * Finds which 16-pixel squares of a frame differ from the last frame by comparing one 64-bit
 * running hash per square. Each frame runs `begin`, then `mark` for everything drawn, in order,
 * then `settle`, which compares the two sets of marks and swaps them. Marks across the whole width
 * go into one scale and shift per row, which `settle` works into the squares before it compares.
 * Changed squares also pile up in `unshown` over several frames, until `takeUnshown` empties it.
 */
#include "platform/Damage.h"

#include <algorithm>
#include <bit>

namespace vantor {

// Both counts round up: a width of 100 gives 7 columns, the last only 4 pixels wide.
Damage::Damage(PixelSize size)
    : total(size)
    , columns((size.width + side - 1) / side)
    , rows((size.height + side - 1) / side)
    , marks(static_cast<size_t>(columns) * rows)
    , rowMarks(static_cast<size_t>(rows))
    , lastMarks(marks.size())
    , changed(columns, rows)
    , unshown(columns, rows)
{
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            changed.add(column, row);
            unshown.add(column, row);
        }
    }
}

void Damage::begin()
{
    // After the swap in `settle` these still hold the marks of an older frame, which the new ones
    // would otherwise chain on to.
    std::ranges::fill(marks, 0);
    std::ranges::fill(rowMarks, RowMarks{});
}

void Damage::mark(PixelRect area, std::uint64_t what)
{
    area = area.intersection({0, 0, total.width, total.height});
    if (area.isEmpty())
        return;
    const int firstColumn = area.x / side;
    // The last pixel counts, not the one past it: x 10 with width 6 ends at pixel 15, so in column
    // 0.
    const int lastColumn = (area.x + area.width - 1) / side;
    const int lastRow = (area.y + area.height - 1) / side;
    static_assert(chainFactor * chainInverse() == 1);
    // This goes by squares, not pixels: an area that starts at x 5 and reaches into the last
    // column counts as whole.
    const bool isWholeWidth = firstColumn == 0 && lastColumn == columns - 1;
    for (int row = area.y / side; row <= lastRow; ++row) {
        RowMarks& scaled = rowMarks[static_cast<size_t>(row)];
        if (isWholeWidth) {
            scaled.scale *= chainFactor;
            scaled.unscale *= chainInverse();
            scaled.shift = scaled.shift * chainFactor + what;
            continue;
        }
        // What to add to each stored mark, times `chainFactor`, so that it stands for its mark times that plus `what`.
        const std::uint64_t added = (scaled.shift * chainFactor + what - scaled.shift) * scaled.unscale;
        // Sums wrap at 64 bits and `scale * unscale` is 1, so stored * scale + shift comes out as
        // the old mark times `chainFactor` plus `what`. In a row with no whole-width mark yet,
        // `added` is simply `what`.
        std::uint64_t* square = &marks[index(firstColumn, row)];
        for (int column = firstColumn; column <= lastColumn; ++column, ++square)
            *square = *square * chainFactor + added;
    }
}

void Damage::settle(bool isKept)
{
    changedPixels = 0;
    const int lastWidth = total.width - (columns - 1) * side;
    for (int row = 0; row < rows; ++row) {
        const RowMarks& scaled = rowMarks[static_cast<size_t>(row)];
        std::uint64_t* mark = &marks[index(0, row)];
        const std::uint64_t* last = &lastMarks[index(0, row)];
        std::uint64_t* changedRow = changed.row(row);
        std::uint64_t* unshownRow = unshown.row(row);
        std::int64_t squares = 0;
        for (int word = 0; word < changed.words(); ++word) {
            const int first = word * SquareSet::wordBits;
            std::uint64_t bits = 0;
            for (int column = first; column < std::min(columns, first + SquareSet::wordBits); ++column) {
                // Written back in full, since the next frame compares against these after its row
                // scales have been reset.
                mark[column] = mark[column] * scaled.scale + scaled.shift;
                bits |= std::uint64_t{!isKept || mark[column] != last[column]} << (column - first);
            }
            changedRow[word] = bits;
            unshownRow[word] |= bits;
            squares += std::popcount(bits);
        }
        // The last column of squares may be narrower, and the last row lower.
        std::int64_t width = squares * side;
        // Three changed squares that include a last one 4 pixels wide make 48 - 12 = 36 pixels.
        if (columns > 0 && changed.has(columns - 1, row))
            width -= side - lastWidth;
        changedPixels += width * std::min(side, total.height - row * side);
    }
    std::swap(marks, lastMarks);
    changedAreas = areasOf(changed);
}

std::vector<PixelRect> Damage::takeUnshown()
{
    std::vector<PixelRect> areas = areasOf(unshown);
    unshown.clear();
    return areas;
}

/// Runs of squares along each row, and a run that lies just under one of the same width grows that one.
std::vector<PixelRect> Damage::areasOf(const SquareSet& squares) const
{
    std::vector<PixelRect> areas;
    // Indices rather than pointers, as `areas` may move when it grows.
    std::vector<size_t> above; // The areas that reach down to the row before, left to right.
    std::vector<size_t> here;
    for (int row = 0; row < rows; ++row) {
        here.clear();
        size_t next = 0;
        const int top = row * side;
        const int height = std::min(side, total.height - top);
        for (int column = 0; column < columns;) {
            if (!squares.has(column, row)) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < columns && squares.has(column, row))
                ++column;
            const int left = first * side;
            const int width = std::min(column * side, total.width) - left;
            // Both lists run left to right, so `next` never has to go back within a row.
            while (next < above.size() && areas[above[next]].x < left)
                ++next;
            if (next < above.size() && areas[above[next]].x == left && areas[above[next]].width == width) {
                areas[above[next]].height += height;
                here.push_back(above[next]);
            } else {
                here.push_back(areas.size());
                areas.push_back({left, top, width, height});
            }
        }
        // A row without runs leaves `above` empty, so nothing grows across a gap.
        std::swap(above, here);
    }
    return areas;
}

} // namespace vantor
