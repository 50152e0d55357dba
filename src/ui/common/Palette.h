#pragma once

#include "platform/Geometry.h"

namespace vantor {

/// The colours that the interface's code sets.
namespace Palette {

constexpr Color white{};
constexpr Color green = Color::bytes(120, 195, 120);
constexpr Color red = Color::bytes(197, 54, 54);

} // namespace Palette

} // namespace vantor
