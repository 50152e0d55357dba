#pragma once

#include "engine/input/Box.h"

namespace vantor {

/// Nothing under this object is drawn or picked outside the box.
class Clip final : public Box {};

} // namespace vantor
