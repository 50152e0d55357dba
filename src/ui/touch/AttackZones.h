#pragma once

#include "engine/scene/Component.h"
#include "hotel/fight/AttackChoice.h"

namespace vantor {

class ZoneButton;

/// The touch layout's picker of where the next blow will land. Its choice names no monster, and so starts no fight.
class AttackZones final : public Component, public AttackChoice {
public:
    /// Shows the first of the monsters.
    void configurate(const std::string& weapon, const std::vector<Ref<BaseEnemy>>& currentEnemiesInBattle);

private:
    void onCreated() override;
    void clear();
    void choose(ZoneButton& zone);

    std::string currentZone;
};

} // namespace vantor
