#pragma once

#include "engine/graphics/View.h"
#include "engine/scene/Component.h"

namespace vantor {

/// Says that the scene's picture does not change, so that a window need not draw it again each frame: for the pictures
/// held still while the game reads its files. The next scene load ends it.
class StillPicture final : public Component {
private:
    void onStart() override { View::get().isStill = true; }
};

} // namespace vantor
