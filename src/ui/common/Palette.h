#pragma once

#include "platform/Geometry.h"

/// The colours that the interface's code sets.
namespace vantor::Palette {

constexpr Color white;
constexpr Color cream = Color::bytes(235, 227, 191);
constexpr Color green = Color::bytes(120, 195, 120);
constexpr Color red = Color::bytes(197, 54, 54);
constexpr Color teal = Color::bytes(43, 138, 155);
constexpr Color darkTeal = Color::bytes(25, 91, 99);
constexpr Color plate = Color::bytes(48, 41, 41);

} // namespace vantor::Palette
