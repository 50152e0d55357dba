/*
 * Turns the first idle into an entrance, and lets idle through to the base once isKnown is set by
 * the entrance's end, an attack or a hurt.
 */
#include "hotel/enemies/EnemyWithEntrance.h"

#include "hotel/effects/BaseSkeletonAnimation.h"

namespace vantor {

void EnemyWithEntrance::idle()
{
    if (isKnown) {
        BaseEnemy::idle();
    } else if (!std::exchange(hasBegun, true)) {
        onEntranceBegins();
        changeState("appearance", false);
        animationGraphix->getSkeletonAnimation().state.onEnd.add(this, &EnemyWithEntrance::onEntranceEnded);
    }
}

void EnemyWithEntrance::onEntranceEnded()
{
    isKnown = true;
    changeState("idle", true);
}

void EnemyWithEntrance::attack(bool isNative)
{
    isKnown = true;
    BaseEnemy::attack(isNative);
}

void EnemyWithEntrance::showHurt()
{
    isKnown = true;
    BaseEnemy::showHurt();
}

} // namespace vantor
