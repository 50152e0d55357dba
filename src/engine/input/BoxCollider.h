#pragma once

#include "engine/input/Box.h"

namespace vantor {

/// Catches the pointer. The nearest one gets the press and hands it to the UiItem on its object; with none, it
/// just blocks what lies behind. Its depth is its object's plus `center.z`; of two equals the later in the tree wins.
class BoxCollider final : public Box {};

} // namespace vantor
