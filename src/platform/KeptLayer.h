#pragma once

#include "platform/Picture.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vantor {

/// The frame as it was, square by square, after the steps at the bottom of each square that were the same in the frame
/// before: the sky behind the rain, say. A square whose steps begin as the kept ones did is taken from here, and only
/// the steps after those are drawn in it again.
///
/// Each square of the layer is marked with all that was drawn in it, in order, as the damage's squares are: the steps
/// laid in the square, and nothing that was left out there for being clear or hidden, which leaves its pixels as they
/// are. It is kept only where a frame may be taken up again: not within a silhouette, whose shape is drawn apart.
class KeptLayer {
public:
    static constexpr int side = 16;

    explicit KeptLayer(PixelSize size);

    /// Forgets every square.
    void forget();
    /// Starts the plan of a frame of `steps` steps. A layer drawn from a picture that is gone since is forgotten, as
    /// another one may be made at its address.
    void begin(size_t steps);
    /// Step `step`, told apart by `mark`, draws in the square; `isSame`: a step with that mark was in the last frame;
    /// `canStop`: the frame may be kept and taken up after it. Steps come in order, and once each for a square.
    void add(size_t step, int column, int row, std::uint64_t mark, bool isSame, bool canStop)
    {
        addRow(step, row, column, column, mark, isSame, canStop);
    }
    /// The same for the squares of a row from column `first` to `last`.
    void addRow(size_t step, int row, int first, int last, std::uint64_t mark, bool isSame, bool canStop);
    /// Ends the plan: which squares are taken up from the layer, and after which step each square is kept.
    void plan();
    /// The latest step after which some square is kept, and so the pictures until then are what the layer holds.
    std::ptrdiff_t lastKept() const { return latestKept; }
    void holds(const SharedPicture& picture);

    /// Whether step `step` is drawn in the square, or was taken up from the layer.
    bool draws(size_t step, int column, int row) const { return takenAfter[index(column, row)] < std::ptrdiff_t(step); }
    /// How many pixels of the frame are taken up from the layer.
    std::int64_t pixelsTakenUp() const;
    /// The frame's pixels from `top` to `bottom` that are taken up from the layer, before its steps.
    void takeUp(Picture& frame, int top, int bottom) const;
    /// Keeps the frame's pixels from `top` to `bottom` that are kept after `step`, once it is drawn.
    void keep(const Picture& frame, size_t step, int top, int bottom);

    /// Calls `each` with the parts of `area` whose squares draw step `step`.
    template <typename Each>
    void forEachDrawn(PixelRect area, size_t step, const Each& each) const;

private:
    size_t index(int column, int row) const { return static_cast<size_t>(row) * columns + column; }
    PixelRect squaresOf(int row, int first, int last) const;

    PixelSize total;
    Picture pixels{PixelSize{}};
    int columns = 0;
    int rows = 0;
    std::vector<std::uint64_t> marks; ///< Of each square, all that its pixels hold, or 0 for nothing.
    std::unordered_map<const Picture*, std::weak_ptr<const Picture>> pictures;

    // The plan of the frame at hand.
    std::vector<std::uint64_t> chain; ///< Of each square, the steps drawn in it so far.
    std::vector<std::uint8_t> isOpen; ///< Each step drawn in it so far was in the last frame as well.
    std::vector<std::ptrdiff_t> takenAfter; ///< The step after which the layer holds it, or -1.
    std::vector<std::ptrdiff_t> keptAfter;
    std::vector<std::uint64_t> keptMarks;
    std::vector<PixelRect> takenUp;
    std::vector<std::vector<PixelRect>> kept; ///< For each step, the squares kept after it.
    std::ptrdiff_t latestKept = -1;
};

template <typename Each>
void KeptLayer::forEachDrawn(PixelRect area, size_t step, const Each& each) const
{
    if (takenUp.empty() || area.isEmpty())
        return each(area);
    const int right = area.x + area.width;
    const int bottom = area.y + area.height;
    const int lastColumn = (right - 1) / side;
    for (int top = area.y / side * side; top < bottom; top += side) {
        const int y = std::max(top, area.y);
        const int height = std::min(top + side, bottom) - y;
        int start = -1;
        for (int column = area.x / side; column <= lastColumn + 1; ++column) {
            const bool isDrawn = column <= lastColumn && draws(step, column, top / side);
            if (isDrawn && start < 0)
                start = std::max(column * side, area.x);
            if (!isDrawn && start >= 0) {
                each(PixelRect{start, y, std::min(column * side, right) - start, height});
                start = -1;
            }
        }
    }
}

} // namespace vantor
