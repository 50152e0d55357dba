/*
 * Adds flight to the monster: after its own blow it may run to a room two or three floors lower.
 * `flee` cuts its ties with the old room, moves it under the new one and starts the walk.
 * `isBlocked` is set from then until `arrive` and keeps out clicks, sleep and blows. Whichever
 * comes first, the path's end, a failed search for a path or the hero's coming, completes the
 * arrival, while a timer frees the hero.
 */
#include "hotel/enemies/EnemyFive.h"

#include "core/catalogs/EnemiesManager.h"
#include "core/events/NotificationCenter.h"
#include "hotel/building/AreaObjects.h"
#include "hotel/building/Pathfinder.h"
#include "hotel/building/Places.h"
#include "hotel/building/RoomTrigger.h"
#include "hotel/effects/BaseSkeletonAnimation.h"
#include "hotel/fight/FightingManager.h"
#include "hotel/hero/Character.h"

namespace vantor {
namespace {

constexpr int lowestKnifeFloor = 30;
constexpr int lowestFloorToFleeFrom = 21;
constexpr int floorsFled = 3;
constexpr int chanceLostPerFlight = 15;
constexpr int uniqueIdleChance = 30;
constexpr float runningSpeed = 8;
constexpr float secondsUntilRelease = 0.9f;

} // namespace

using namespace Notifications;

void EnemyFive::configurate(const DbObject& record, bool isKnownRoom)
{
    pathfinder = object().require<Pathfinder>();
    pathfinder->checkFlipX.add(this, [this](bool isLeft) { object().localScale.x = isLeft ? 1 : -1; });
    pathfinder->onMovingEnded.addUnique(this, &EnemyFive::arrive);
    // Floor 29 gives the gun and the double blow, floor 30 the knife and the native one.
    isHardAttack = floorNum < lowestKnifeFloor;
    BaseEnemy::configurate(record, isKnownRoom);
    if (!isDead())
        animationGraphix->setAttachment("weapon", isHardAttack ? "enemy5_magnum44" : "knife");
}

void EnemyFive::action()
{
    if (!isBlocked)
        BaseEnemy::action();
}

void EnemyFive::sleep(bool isSleep)
{
    // Arriving puts it to sleep in its place, so it has to come before the waking below.
    if (!isSleep)
        arrive(); // The hero has got to its room first.
    if (!isBlocked)
        BaseEnemy::sleep(isSleep);
}

void EnemyFive::changeState(std::string_view stateName, bool isLoop)
{
    if (!stateName.starts_with("idle")) {
        BaseEnemy::changeState(stateName, isLoop);
        return;
    }
    wasUniqueIdle = !wasUniqueIdle && rolls(uniqueIdleChance);
    // Here "idle" is the rare one, and the only one with a sound, since the base plays it for that
    // name alone.
    BaseEnemy::changeState(wasUniqueIdle ? "idle" : "idle2", false);
    animationGraphix->getSkeletonAnimation().state.onEnd.add(this, &EnemyFive::nextIdle);
}

void EnemyFive::attack(bool)
{
    if (!isBlocked)
        isHardAttack ? attackHard(2) : BaseEnemy::attack(true);
}

void EnemyFive::onAttackComplete()
{
    BaseEnemy::onAttackComplete();
    if (rolls(goAwayChance) && floorNum >= lowestFloorToFleeFrom)
        flee();
}

void EnemyFive::flee()
{
    // Both rooms and the trigger are fetched before `moveInto`, after which `room()` and
    // `floorNum` mean the refuge.
    GameObject& oldRoom = room();
    GameObject& refuge = chooseRefuge();
    charRoomTrigger = roomTrigger();
    isBlocked = true;
    isChecked = false;
    goAwayChance -= chanceLostPerFlight;
    holdHero();
    hero().fightingManager->forget(*this);
    oldRoom.require<AreaObjects>().forget(*this);

    checkClickZone(true);
    switchClickZone(nullptr);
    post(REMOVE_ENEMY_UI, this);
    post(HIDE_ICON_FOR_ITEM, &object());
    callAfter(secondsUntilRelease, &EnemyFive::release);
    startShrinkingShadow();
    ownSound(runSound);
    changeState("run", true);

    moveInto(refuge);
    pathfinder->stop();
    pathfinder->currentWayPoint = oldRoom.child(standingPointName);
    pathfinder->moveSpeed = runningSpeed;
    // The hero may have woken the refuge during the move, which has already run `arrive`; no path
    // is sought then.
    if (!isBlocked || !pathfinder->findPath(&refuge))
        arrive();
}

// From floor 25 it tries the centre and left rooms of 22 for one without monsters. Failing that it
// takes the right room, occupied or not, or the one on 23 if the trader is on 22.
GameObject& EnemyFive::chooseRefuge() const
{
    const GameObject& level = room().child("../..");
    const GameObject& floor = level.child(floorNameOf(floorNum - floorsFled));
    for (const std::string& roomName : {centerRoomName, leftRoomName}) {
        if (floor.child(roomName).child("enemies").childCount() == 0)
            return floor.child(roomName);
    }
    // The trader is left in peace.
    const bool isTaken = floor.child(rightRoomName).find("items/change_man");
    return (isTaken ? level.child(floorNameOf(floorNum - floorsFled + 1)) : floor).child(rightRoomName);
}

/// It belongs there from its first step, so a game saved meanwhile finds it in its place.
void EnemyFive::moveInto(GameObject& refuge)
{
    const std::string roomWord = roomWordOf(refuge.name());
    floorNum = floorNumberOf(refuge.parent()->name());
    dbObj.setDataValue("floor_index", floorNum);
    dbObj.setDataValue("room", roomWord);
    dbObj.setDataValue("x", EnemiesManager::getI().require(enemyType).getFloat(roomWord + "_x"));
    dbObj.saveValue("y", 0);
    // Keeping the world position lets the run start where it stands; `arrive` sets the final
    // place.
    object().setParent(&refuge.child("enemies"), GameObject::Keep::WorldPosition);
}

/// The hero has watched it go, and turns to what is left in the room.
void EnemyFive::release()
{
    releaseHero();
    if (!heroStandsIn(*charRoomTrigger))
        return;
    charRoomTrigger->charHere(false);
    // `flee` has already taken this monster off the room's list, so it does not count itself.
    const bool isAlone = !charRoomTrigger->linkedRoom->require<AreaObjects>().countEnemies();
    hero().fightingManager->enemyRanOff(isAlone);
}

void EnemyFive::arrive()
{
    // Clears the flag and stops any later caller, so the arrival happens once per flight.
    if (!std::exchange(isBlocked, false))
        return;
    pathfinder->stop();
    object().localPosition = {dbObj.getFloat("x"), 0, 0};
    flipX();
    switchClickZone(clickZoneAttack);
    changeState("idle", true);
    BaseEnemy::sleep(true);
}

} // namespace vantor
