#pragma once

#include "engine/skeleton/SkeletonAnimation.h"
#include "platform/Picture.h"

namespace vantor {

/// A page with a row of evenly spaced frames for each of a figure's animations.
class FilmStrips {
public:
    FilmStrips(SkeletonAnimation& figure, const std::vector<std::string>& animations, int frames);

    /// `zoom` is in pixels to the unit.
    Picture draw(float zoom);

private:
    struct Row {
        std::string animation;
        Rect cell; ///< Holds the figure in every frame.
    };

    /// Returns the moment of that frame.
    float show(const std::string& animation, int frame);
    void drawRow(Painter& painter, const Row& row, float top);

    SkeletonAnimation& figure;
    int frames;
    std::vector<Row> rows;
    Vec2 pageSize;
};

} // namespace vantor
