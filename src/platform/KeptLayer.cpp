/*
 * Plans which squares of a frame can be copied from pixels kept earlier, and which are worth
 * keeping from this one. begin resets the plan, addRow folds the steps into a running mark for
 * each square, and plan compares the outcome with the marks of the pixels held. takeUp and keep
 * then carry the plan out, band by band. The marks and pixels last from frame to frame, the rest
 * for one plan.
 */
#include "platform/KeptLayer.h"

#include "platform/Damage.h"

#include <algorithm>

namespace vantor {

KeptLayer::KeptLayer(PixelSize size)
    : total(size)
    , columns((size.width + side - 1) / side)
    , rows((size.height + side - 1) / side)
{
}

void KeptLayer::forget()
{
    std::ranges::fill(marks, 0);
    pictures.clear();
}

void KeptLayer::begin(size_t steps)
{
    takenUp.clear();
    // Cleared rather than made anew, so that a frame like the last asks for no memory.
    kept.resize(steps);
    for (std::vector<PixelRect>& squares : kept)
        squares.clear();
    latestKept = -1;
    if (steps == 0)
        return;
    const size_t squares = static_cast<size_t>(columns) * rows;
    if (marks.empty()) {
        // Made for the first frame planned, as a canvas that only ever draws whole needs none.
        marks.assign(squares, 0);
        pixels = Picture(total);
    }
    // The marks do not tell which squares a picture went into, so one that is gone costs the whole
    // layer, before any mark is compared.
    if (std::ranges::any_of(pictures, [](const auto& known) { return known.second.expired(); }))
        forget();
    chain.assign(squares, 0);
    isOpen.assign(squares, 1);
    // With -1 no step counts as taken up, so draws is true from step 0 on.
    takenAfter.assign(squares, -1);
    keptAfter.assign(squares, -1);
    keptMarks.assign(squares, 0);
}

void KeptLayer::addRow(size_t step, int row, int first, int last, std::uint64_t mark, bool isSame, bool canStop)
{
    const size_t start = index(first, row);
    const size_t end = index(last, row) + 1;
    if (!canStop) {
        // The step still enters the mark, so that a later stop accounts for it, but the square can
        // be neither taken up nor kept here.
        for (size_t square = start; square < end; ++square)
            chain[square] = Damage::mix(chain[square], mark);
        return;
    }
    const auto after = static_cast<std::ptrdiff_t>(step);
    for (size_t square = start; square < end; ++square) {
        const std::uint64_t now = Damage::mix(chain[square], mark);
        chain[square] = now;
        // A later match overwrites an earlier one. If the layer holds steps 0 and 2 and the frame
        // draws 0, 2 and 5, only 5 is left to draw.
        if (now == marks[square])
            takenAfter[square] = after;
        // One new step closes the square for the rest of the frame: with 0 and 1 the same, 2 new
        // and 3 the same, it is kept after 1.
        if (!isSame)
            isOpen[square] = 0;
        if (isOpen[square]) {
            keptAfter[square] = after;
            keptMarks[square] = now;
        }
    }
}

void KeptLayer::plan()
{
    for (int row = 0; row < rows; ++row) {
        int takenStart = -1;
        // Runs one column past the end, to close a run that reaches the row's edge.
        for (int column = 0; column <= columns; ++column) {
            const bool isTaken = column < columns && takenAfter[index(column, row)] >= 0;
            if (isTaken && takenStart < 0)
                takenStart = column;
            if (!isTaken && takenStart >= 0) {
                takenUp.push_back(squaresOf(row, takenStart, column - 1));
                takenStart = -1;
            }
            if (column == columns)
                continue;
            // A square is kept again only where it holds other steps than the layer does, and where they are drawn:
            // after those that it is taken up with.
            const size_t square = index(column, row);
            const std::ptrdiff_t after = keptAfter[square];
            if (after < 0 || keptMarks[square] == marks[square] || after < takenAfter[square])
                continue;
            // Marked before the pixels are there: keep must still copy them after that step, over
            // the frame's full height, or the next plan would trust stale ones.
            marks[square] = keptMarks[square];
            std::vector<PixelRect>& squares = kept[static_cast<size_t>(after)];
            const PixelRect area = squaresOf(row, column, column);
            // Neighbours kept after the same step join: squares at x 32 and 48 become one area 32
            // wide.
            if (!squares.empty() && squares.back().y == area.y && squares.back().x + squares.back().width == area.x)
                squares.back().width += area.width;
            else
                squares.push_back(area);
            latestKept = std::max(latestKept, after);
        }
    }
}

std::int64_t KeptLayer::pixelsTakenUp() const
{
    std::int64_t pixels = 0;
    for (const PixelRect& area : takenUp)
        pixels += std::int64_t{area.width} * area.height;
    return pixels;
}

void KeptLayer::holds(const SharedPicture& picture)
{
    pictures.try_emplace(picture.get(), picture);
}

PixelRect KeptLayer::squaresOf(int row, int first, int last) const
{
    return PixelRect{first * side, row * side, (last - first + 1) * side, side}.intersection(
        {0, 0, total.width, total.height});
}

namespace {

void copyRows(const Picture& from, Picture& to, PixelRect area, int top, int bottom)
{
    const PixelRect part = area.intersection({area.x, top, area.width, bottom - top});
    for (int y = part.y; y < part.y + part.height; ++y) {
        // One offset serves both pictures, so they must be equally wide.
        const size_t start = static_cast<size_t>(y) * from.size.width + part.x;
        std::copy_n(from.pixels.begin() + static_cast<std::ptrdiff_t>(start), part.width,
            to.pixels.begin() + static_cast<std::ptrdiff_t>(start));
    }
}

} // namespace

void KeptLayer::takeUp(Picture& frame, int top, int bottom) const
{
    for (const PixelRect& area : takenUp)
        copyRows(pixels, frame, area, top, bottom);
}

void KeptLayer::keep(const Picture& frame, size_t step, int top, int bottom)
{
    // Must run before the next step is drawn over these squares, and after takeUp has read the old
    // pixels.
    for (const PixelRect& area : kept[step])
        copyRows(frame, pixels, area, top, bottom);
}

} // namespace vantor
