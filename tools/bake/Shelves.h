#pragma once

#include "Bitmap.h"

#include <algorithm>

namespace vantor::bake {

/// Lays boxes out in rows, left to right.
class Shelves {
public:
    explicit Shelves(int rowWidth)
        : rowWidth(rowWidth)
    {
    }

    /// Where a box of that size would go next.
    Box next(int boxWidth, int boxHeight) const
    {
        const bool fitsInRow = x == 0 || x + boxWidth <= rowWidth;
        return {fitsInRow ? x : 0, fitsInRow ? y : height, boxWidth, boxHeight};
    }

    Box place(int boxWidth, int boxHeight)
    {
        const Box box = next(boxWidth, boxHeight);
        x = box.x + boxWidth;
        y = box.y;
        width = std::max(width, x);
        height = std::max(height, y + boxHeight);
        return box;
    }

    int width = 0, height = 0;

private:
    int rowWidth;
    int x = 0, y = 0;
};

} // namespace vantor::bake
