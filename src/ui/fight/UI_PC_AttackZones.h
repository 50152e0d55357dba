#pragma once

#include "engine/scene/Component.h"
#include "hotel/fight/AttackChoice.h"

namespace vantor {

class ZoneButton;

/// The window in which the player picks where to hit a monster.
class UI_PC_AttackZones final : public Component, public AttackChoice {
public:
    void configurate(BaseEnemy& enemy);

private:
    void onCreated() override;
    void update() override;
    void showZones(GameObject& layout);
    void clearLayouts();
    void choose(ZoneButton& zone);
    void close();
};

} // namespace vantor
