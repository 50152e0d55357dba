#pragma once

#include "platform/Picture.h"

#include <cstdint>
#include <vector>

namespace vantor {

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

    bool isChanged(int column, int row) const { return changed[index(column, row)]; }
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
    size_t index(int column, int row) const { return static_cast<size_t>(row) * columns + column; }
    std::vector<PixelRect> areasOf(const std::vector<bool>& squares) const;

    PixelSize total;
    int columns = 0;
    int rows = 0;
    std::vector<std::uint64_t> marks;
    std::vector<std::uint64_t> lastMarks;
    std::vector<bool> changed;
    std::vector<bool> unshown;
    std::vector<PixelRect> changedAreas;
    std::int64_t changedPixels = 0;
};

} // namespace vantor
