#pragma once

#include "engine/scene/Component.h"

/// The shadows that loom on the wall behind the figures of a fight.
namespace vantor::WallShadow {

constexpr float smallestScale = 0.75f;

/// Shows the shadow and, unless it is full-grown, grows it from its smallest.
Routine grow(Ref<GameObject> shadow);
/// One frame's worth. Returns the scale that is left.
float shrink(GameObject& shadow);

} // namespace vantor::WallShadow
