// The hero's walks: setting off, running from a fight and arriving.

#include "core/events/NotificationCenter.h"
#include "core/services/AchievementsManager.h"
#include "hotel/building/AreaClick.h"
#include "hotel/building/AreaObjects.h"
#include "hotel/building/Pathfinder.h"
#include "hotel/building/Places.h"
#include "hotel/building/RoomTrigger.h"
#include "hotel/effects/BaseSkeletonAnimation.h"
#include "hotel/fight/FightingManager.h"
#include "hotel/hero/Character.h"
#include "hotel/hero/Perks.h"
#include "hotel/hero/Talker.h"

namespace vantor {
namespace {

constexpr float secondsBetweenClicks = 0.7f;
constexpr float secondsBeforeRunning = 1;
constexpr float refusalSeconds = 4;

} // namespace

using namespace Notifications;

void Character::setCurrentWayPoint(GameObject* waypoint)
{
    pathfinder->currentWayPoint = waypoint;
}

bool Character::isInExchange() const
{
    return fightingManager->fightingIterationIsInProgress();
}

void Character::goToRoom(GameObject* room)
{
    // The fight holds him as well: its exchange is one of his holds, and his flight locks him.
    if (!room || isLockedForMoving() || isMovingDelayNow)
        return;
    isMovingDelayNow = true;
    cancelCalls(&Character::movingDelayIsOver);
    callAfter(secondsBetweenClicks, &Character::movingDelayIsOver);

    if (!fightingManager->fightingIsBegin())
        walkTo(*room);
    else if (!Perks::has(Perks::noRetreat))
        runAwayTo(*room);
}

bool Character::walkTo(GameObject& room)
{
    if (!pathfinder->findPath(&room))
        return false;
    clearShadowMasks();
    walk();
    logInfo("go to room {}", room.name());
    isNearEnemy = false;
    changeTrack(gameplayTrack);
    post(HIDE_WEAPONS_CHANGER, this);
    if (RoomTrigger* door = doorTrigger(); door && door->charIsHere)
        door->openDoor();
    post(CHARACTER_START_MOVING, this);
    return true;
}

void Character::runAwayTo(GameObject& room)
{
    logInfo("go away");
    flight = Flight::partingBlows;
    post(REMOVE_ENEMY_UI, this);
    isReadyForAttack = false;
    pathfinder->currentArea = room;
    post(HERO_WANT_TO_RUN_FROM_ENEMY, this);
    post(HERO_ATTACK_IS_ENDED, this);
    checkFlipX(!animationGraphix->isFlippedX);
    post(SHOW_BAG_BUTTON, this);
}

void Character::afterAttacked()
{
    if (!isRunningAway())
        return;
    cancelCalls(&Character::heroCanGoAfterRunningFromEnemies);
    callAfter(secondsBeforeRunning, &Character::heroCanGoAfterRunningFromEnemies);
}

void Character::heroCanGoAfterRunningFromEnemies()
{
    if (!isRunningAway())
        return;
    if (isInExchange()) {
        callAfter(Time::delta, &Character::heroCanGoAfterRunningFromEnemies);
        return;
    }
    GameObject& room = *pathfinder->currentArea;
    giveUpRunningAway();
    if (!room.require<AreaClick>().isLocked)
        goToRoom(&room);
    if (!pathfinder->isMoving)
        stayInRoom();
}

void Character::giveUpRunningAway()
{
    if (!isRunningAway())
        return;
    flight = Flight::done;
    pathfinder->currentArea = nullptr;
}

/// He stands idle again, and the flight is behind him.
void Character::standsAfterFlight()
{
    if (flight == Flight::done)
        flight = Flight::none;
}

/// There was no way out, so he turns back to whatever is left of the fight.
void Character::stayInRoom()
{
    checkFlipX(isInRoom("left"));
    changeState(ActionState::idle);
    if (AreaObjects* room = roomWithEnemy())
        post(ENEMY_IN_ROOM, room);
    else
        fightingManager->heroStaysAlone();
}

void Character::checkFloorAndWaypoint(const std::string& floorName, const std::string& roomName)
{
    constexpr int halfwayFloor = 50;
    model().setFloorName(floorName);
    model().setRoomName(roomName);
    if (floorName == floorNameOf(halfwayFloor))
        unlockAchievement(Achievement::FloorFifty);
}

void Character::onMovingEnded()
{
    letGo(Hold::walk); // Another hold of the moment keeps him on.
    // A locked door also calls this, and must not cut into a blow.
    if (isHeldByFight())
        return;
    pathfinder->isMoving = false;
    // A check on the way asks by the room that he is stored in, which is the one that he left until he arrives: only
    // the monsters of the room that he stands in may strike first, never one asleep behind him.
    if (isNearEnemy && !isNearBoss && recheckNearEnemy())
        fightingManager->checkEnemiesAttackFirst();
    changeState(ActionState::idle);
    checkShadowMasks();
    post(CHARACTER_COMES_TO_ROOM, this);
    if (RoomTrigger* door = doorTrigger()) {
        door->closeDoor(false);
        door->triggerEntered();
    }
    if (isInRoom("center"))
        checkFlipX(false);
    post(CHARACTER_END_MOVING, this);
}

void Character::lockedRoomClicked(Object* sender)
{
    talker->talk(senderAs<AreaClick>(sender).problem, refusalSeconds);
}

bool Character::recheckNearEnemy()
{
    isNearEnemy = roomWithEnemy() != nullptr;
    return isNearEnemy;
}

AreaObjects* Character::roomWithEnemy()
{
    AreaObjects* room = AreaObjects::getAreaByName(model().roomName(), model().floorName());
    return room && room->countEnemies() ? room : nullptr;
}

GameObject* Character::findOnFloor(std::string_view name)
{
    return object().find(fmt::format("../../{}/{}", model().floorName(), name));
}

/// Null in a room without a door.
RoomTrigger* Character::doorTrigger()
{
    constexpr std::array<std::pair<std::string_view, std::string_view>, 3> doors{
        {{"Home", "home_trigger"}, {"right", "right_trigger"}, {"left", "left_trigger"}}};
    for (const auto& [roomWord, triggerName] : doors) {
        if (const GameObject* trigger = isInRoom(roomWord) ? findOnFloor(triggerName) : nullptr)
            return trigger->get<RoomTrigger>();
    }
    return nullptr;
}

} // namespace vantor
