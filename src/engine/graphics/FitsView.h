#pragma once

#include "engine/graphics/View.h"
#include "engine/scene/Component.h"

namespace vantor {

/// Scales a window about its place, as large as the window lets it be up to `most` and the interface's growth, while
/// it keeps clear of what the screen's top corners hold: between the side columns of width `sides`, or, where the
/// window is tall enough, below the band of height `top` along the top edge. It never grows wider than the window.
class FitsView final : public Component {
public:
    void describe(Fields& fields) override;

private:
    void onCreated() override;
    void onEnabled() override;
    void fit();
    /// The scale that fits a window that shows `visible`, over its own.
    float growthIn(const Rect& visible) const;
    Vec2 wholeSize() const;

    Vec2 size; ///< What it draws at its own scale, about its place; none for all that its Drawable draws.
    float sides = 0;
    float top = 0;
    float most = 1;
    Vec2 ownScale{1, 1};
};

} // namespace vantor
