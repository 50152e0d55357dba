#pragma once

#include "engine/graphics/View.h"
#include "engine/scene/Component.h"

namespace vantor {

/// Lays a wide window out anew in a window tall enough for it to stand upright: its object moves by `offset`, grows by
/// `scale` and its sprite takes `size` where one is given. On the object that holds the whole window, `extent` is what
/// the upright layout covers about `middle`: it is held in the middle of the window, as large as the window's width
/// lets it be, up to the interface's growth, below the band of height `top` along the window's top edge.
class TallPlace final : public Component {
public:
    void describe(Fields& fields) override;

    /// Whether the window is tall enough for the upright layouts.
    static bool isUpright();

private:
    void onCreated() override;
    void onEnabled() override;
    void place();

    Vec2 offset;
    Vec2 size;
    float scale = 1;
    Vec2 extent;
    Vec2 middle;
    float top = 0;
    Vec3 ownPosition;
    Vec2 ownScale{1, 1};
    Vec2 ownSize;
};

} // namespace vantor
