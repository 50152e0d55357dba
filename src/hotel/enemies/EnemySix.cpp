/*
 * Decides before a blow whether it is poisoned, and when a poisoned one is complete goes to death
 * instead of the usual end of an attack.
 */
#include "hotel/enemies/EnemySix.h"

#include "core/events/NotificationCenter.h"
#include "hotel/hero/Character.h"

namespace vantor {

void EnemySix::attack(bool)
{
    constexpr int poisonChance = 20;
    // The flag is still false at the first attack, so that one is not poisoned, whatever the roll.
    isPoison = rolls(poisonChance) && canAttackWithPoison;
    canAttackWithPoison = true;
    isPoison ? attackHard(2) : BaseEnemy::attack(true);
}

void EnemySix::onAttackComplete()
{
    isPoison ? death() : BaseEnemy::onAttackComplete();
}

void EnemySix::death()
{
    playSound(muteSound);
    BaseEnemy::death();
    if (!isPoison)
        return;
    playSound(muteSound);
    setState(EnemyState::secondDying);
    // A poisoned blow that missed still kills the monster, but does not poison the hero.
    if (!isMissedLastHit)
        hero().poisoned();
    changeState("dead2", false);
    makeSearchable();
    post(Notifications::CHECK_ROOMS_AROUND_FOR_LOCK, &room());
}

} // namespace vantor
