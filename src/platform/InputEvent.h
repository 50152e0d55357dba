#pragma once

#include "platform/Geometry.h"

#include <string>

namespace vantor {

/// The keys and buttons that the game tells apart. A touch is the left mouse button.
enum class Key { MouseLeft, MouseRight, Escape, Space, Enter, Backspace, I, C, Other, Count };

struct InputEvent {
    enum class Kind { PointerMoved, Pressed, Released, Wheel, Text };

    Kind kind = Kind::PointerMoved;
    Key key = Key::Other; ///< Pressed, Released.
    Vec2 pixel; ///< PointerMoved: from the top left of the drawn picture.
    float wheel = 0; ///< Wheel: notches, positive away from the player.
    std::string text; ///< Text: UTF-8.
};

} // namespace vantor
