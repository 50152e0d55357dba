#include "platform/Damage.h"

#include <algorithm>

namespace vantor {

Damage::Damage(PixelSize size)
    : total(size)
    , columns((size.width + side - 1) / side)
    , rows((size.height + side - 1) / side)
    , marks(static_cast<size_t>(columns) * rows)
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
    std::ranges::fill(marks, 0);
}

void Damage::mark(PixelRect area, std::uint64_t what)
{
    area = area.intersection({0, 0, total.width, total.height});
    if (area.isEmpty())
        return;
    const int lastColumn = (area.x + area.width - 1) / side;
    const int lastRow = (area.y + area.height - 1) / side;
    for (int row = area.y / side; row <= lastRow; ++row) {
        for (int column = area.x / side; column <= lastColumn; ++column) {
            std::uint64_t& square = marks[index(column, row)];
            square = mix(square, what);
        }
    }
}

void Damage::settle(bool isKept)
{
    changedPixels = 0;
    changed.clear();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const size_t at = index(column, row);
            if (isKept && marks[at] == lastMarks[at])
                continue;
            changed.add(column, row);
            unshown.add(column, row);
            changedPixels += static_cast<std::int64_t>(std::min(side, total.width - column * side))
                * std::min(side, total.height - row * side);
        }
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
        std::swap(above, here);
    }
    return areas;
}

} // namespace vantor
