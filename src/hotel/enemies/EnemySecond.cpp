/*
 * Alternates a turn of attack with a turn of rest, and below floor 50 puts a birth in place of the
 * usual corpse. becomeCorpse picks the ending; beginBirth then locks the click zone, stores the
 * newborn's record and waits for an event of the stomach animation, at which giveBirth places the
 * newborn and releases the hero.
 */
#include "hotel/enemies/EnemySecond.h"

#include "core/catalogs/ObjectStorageDataManager.h"
#include "core/db/DbManager.h"
#include "engine/scene/Scenes.h"
#include "hotel/building/Places.h"
#include "hotel/effects/BaseSkeletonAnimation.h"
#include "hotel/effects/UI_PC_ClickZone.h"
#include "hotel/objects/RoomFurnishing.h"

namespace vantor {
namespace {

constexpr int lowestBarrenFloor = 50;
constexpr float newbornDistance = 30;

} // namespace

void EnemySecond::endAttackItaration()
{
    // From the starting 1, the first call allows an attack and leaves 0; the second forbids it,
    // idles and restores 1.
    isCanAttackNow = slowCounter > 0;
    if (isCanAttackNow) {
        --slowCounter;
    } else {
        idle();
        slowCounter = 1;
    }
}

void EnemySecond::becomeCorpse()
{
    if (givesBirth()) {
        beginBirth();
    } else {
        BaseEnemy::becomeCorpse();
        sendEventAboutDeath();
    }
}

bool EnemySecond::givesBirth() const
{
    return floorNum < lowestBarrenFloor;
}

// The newborn is stored at once, so that a game left before it is out still has it.
void EnemySecond::beginBirth()
{
    clickZone->isLocked = true;
    setState(EnemyState::searchedSecondCorpse);
    newborn = conceive();
    animationGraphix->changeAnimation("stomach", false, true);
    animationGraphix->onAnimationEvent_evnt.add(this, &EnemySecond::giveBirth);
    ownSound(birthSound);
}

DbObject EnemySecond::conceive() const
{
    DbObject record("room_objects");
    for (const char* field : {"floor_index", "room"})
        record.setDataValue(field, dbObj.getDataValue(field));
    // In the left room the newborn lies 30 further along x, elsewhere 30 back: a corpse at 100
    // gives 130 or 70.
    const float towardsHero = room().name() == leftRoomName ? newbornDistance : -newbornDistance;
    record.setDataValue("x", object().localPosition.x + towardsHero);
    record.setDataValue("y", object().localPosition.y);
    const DbObject& kind = ObjectStorageDataManager::getI().require(newbornKind);
    for (const char* field : {"name", "type", "prefab", "interactive_component"})
        record.setDataValue(field, kind.getDataValue(field));
    record.setDataValue("state", kind.getDataValue("base_state"));
    db().insert(record);
    return record;
}

void EnemySecond::giveBirth()
{
    // Unsubscribed first, or another event of the animation would place the same newborn again.
    animationGraphix->onAnimationEvent_evnt.remove(this, &EnemySecond::giveBirth);
    placeRoomObject(*room().parent(), newborn, floorNum);
    releaseHero();
}

} // namespace vantor
