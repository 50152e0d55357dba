#pragma once

#include "engine/graphics/View.h"
#include "engine/scene/Component.h"

namespace vantor {

/// Holds its object at an edge, a corner or the middle of the window, whatever the window's shape; one that `grows`
/// takes the interface's growth in a tall window, with its offset, or grows only from a view as high as `from`.
class ScreenAnchor final : public Component {
public:
    void describe(Fields& fields) override;

private:
    void onCreated() override;
    void onEnabled() override;
    void place();

    Anchor to = Anchor::MiddleCenter;
    Vec2 offset;
    bool grows = false;
    float from = View::growsFromHeight;
    Vec2 ownScale{1, 1};
};

} // namespace vantor
