/*
 * A finished blow may bring one more with a multiplier of 1.5; attackPhase is then 1, so the
 * second blow ends the attack and brings no third.
 */
#include "hotel/enemies/EnemySeven.h"

#include "hotel/hero/Character.h"

namespace vantor {

void EnemySeven::onAttackComplete()
{
    constexpr int secondBlowChance = 30;
    constexpr float secondBlowMultiple = 1.5f;
    if (attackPhase == 0 && rolls(secondBlowChance) && !hero().isGoAway()) {
        attackPhase = 1;
        attackHard(secondBlowMultiple);
    } else {
        attackPhase = 0;
        BaseEnemy::onAttackComplete();
    }
}

} // namespace vantor
