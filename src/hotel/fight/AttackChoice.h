#pragma once

#include "engine/scene/Object.h"

namespace vantor {

class BaseEnemy;

/// What the sender of "zonesAttackChanged" carries.
struct AttackChoice {
    Ref<BaseEnemy> currentEnemy; ///< With none, the zone is only noted for the next blow.
    int result = 0; ///< The body zone, from 0.
};

} // namespace vantor
