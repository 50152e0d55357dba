#pragma once

#include "engine/scene/Component.h"

namespace vantor {

/// Keeps the hero from slipping past a monster in a hall: it locks that floor's rooms and lift, and the floors below.
class NavigationManager final : public Component {
public:
    void checkRoom(GameObject& room);

private:
    void onCreated() override;

    Ref<GameObject> house;
};

} // namespace vantor
