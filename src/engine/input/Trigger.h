#pragma once

#include "engine/input/Box.h"

namespace vantor {

/// What triggers notice.
class TriggerBody final : public Box {};

/// An area that reports the objects whose TriggerBody overlaps it. In a frame, all exits come before any enter.
class Trigger final : public Box {
public:
    Event<GameObject&> onEnter;
    Event<GameObject&> onStay;
    /// Also when the area or the body went inactive.
    Event<GameObject&> onExit;
};

} // namespace vantor
