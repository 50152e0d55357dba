#pragma once

#include "engine/scene/Component.h"

namespace vantor {

/// Holds a scroll area's collider in front of its items while they move, so that none is pressed in passing.
class UI_PC_ScrollAreaExtension final : public Component {
private:
    void update() override;

    float lastY = 0;
};

} // namespace vantor
