#pragma once

#include "engine/graphics/View.h"
#include "engine/scene/Component.h"

namespace vantor {

/// Holds its object at an edge, a corner or the middle of the window, whatever the window's shape.
class ScreenAnchor final : public Component {
public:
    void describe(Fields& fields) override;

private:
    void onEnabled() override;
    void place();

    Anchor to = Anchor::MiddleCenter;
    Vec2 offset;
};

} // namespace vantor
