#pragma once

#include "engine/graphics/View.h"
#include "engine/scene/Component.h"

#include <optional>

namespace vantor {

/// Scales a window about its place, as large as the window lets it be up to `most` and the height's growth (which,
/// unlike the interface along the edges, goes on past what the stage's width has room for), while
/// it keeps clear of what the screen's top corners hold: between the side columns of width `sides`, or, where the
/// window is tall enough, below the band of height `top` along the top edge. It never grows wider than the window.
/// One that `slides` may leave its place for the middle of what lies between that band and one of height `bottom`
/// along the bottom edge, where it can be larger there.
class FitsView final : public Component {
public:
    void describe(Fields& fields) override;

private:
    void onCreated() override;
    void onEnabled() override;
    void fit();
    struct Fit {
        float growth = 1; ///< Over its own scale.
        std::optional<float> height; ///< Where it moves to, when it leaves its place.
    };
    /// How it fits a window that shows `visible`.
    Fit fitIn(const Rect& visible) const;
    Vec2 wholeSize() const;

    Vec2 size; ///< What it draws at its own scale, about its place; none for all that its Drawable draws.
    float sides = 0;
    float top = 0;
    float bottom = 0;
    float most = 1;
    bool slides = false;
    Vec2 ownScale{1, 1};
};

} // namespace vantor
