/*
 * Plays an entrance for a monster that joins in mid-fight, and keeps other calls from disturbing
 * it. configurate starts the entrance for a record in the unknown state, and onAppeared ends it in
 * idle; until then isAppearing holds back idle, and action ignores clicks.
 */
#include "hotel/enemies/EnemyThird.h"

#include "hotel/building/RoomTrigger.h"
#include "hotel/effects/BaseSkeletonAnimation.h"
#include "hotel/hero/Character.h"
#include "hotel/hero/Talker.h"

namespace vantor {
namespace {

constexpr std::string_view appearance = "appearance";
constexpr float secondsUntilClickable = 3.5f;
constexpr float stepForward = 0.001f;
constexpr float emptyPhraseSeconds = 4;

} // namespace

void EnemyThird::onStart()
{
    callAfter(secondsUntilClickable, [this] { isEnable = true; });
}

void EnemyThird::configurate(const DbObject& record, bool isKnownRoom)
{
    BaseEnemy::configurate(record, isKnownRoom);
    object().localPosition.z -= stepForward;
    if (state() == EnemyState::unknown)
        appear();
}

void EnemyThird::appear()
{
    setState(EnemyState::live);
    switchClickZone(clickZoneAttack);
    changeState(appearance, false);
    animationGraphix->getSkeletonAnimation().state.onEnd.add(this, &EnemyThird::onAppeared);
    ownSound(entranceSound);

    // The room wakes it, and counts it into the fight.
    if (RoomTrigger& trigger = roomTrigger(); trigger.charIsHere)
        trigger.charHere(false);
}

void EnemyThird::onAppeared()
{
    changeState("idle", true);
    if (heroStandsIn(roomTrigger()))
        CharacterChangeWeapon();
}

bool EnemyThird::isAppearing() const
{
    return animationGraphix->animationName() == appearance;
}

void EnemyThird::idle()
{
    // An idle asked for during the entrance would replace its animation, so it is dropped;
    // onAppeared goes to idle by itself later.
    if (!isAppearing())
        BaseEnemy::idle();
}

void EnemyThird::action()
{
    // A living one takes a click only when 3.5 seconds have passed since onStart and it stands
    // idle; a dead one needs just the time.
    if (isEnable && (isDead() || animationGraphix->animationName() == "idle"))
        BaseEnemy::action();
}

void EnemyThird::getDrop()
{
    hero().talker->talk("EMPTY_PHRASE", emptyPhraseSeconds);
}

} // namespace vantor
