/*
 * Decides whether a click on a room becomes a walk there, and turns the hero back from a door that
 * stays locked. A click passes through onClick and admitsClick, which end either in AREA_CLICKED
 * or in a refusal with its phrase in problem. A locked door that the hero is not yet standing at
 * lets the walk begin; checkByPathfinder then tries it on arrival. Both ways try the door by
 * raising onRoomClicked_evnt and reading isLocked again.
 */
#include "hotel/building/AreaClick.h"

#include "core/events/NotificationCenter.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/BoxCollider.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/UiItem.h"
#include "hotel/building/Floor.h"
#include "hotel/building/Pathfinder.h"
#include "hotel/building/Places.h"
#include "hotel/hero/Character.h"

namespace vantor {

namespace {

constexpr float darkness = 130.f / 255;
constexpr float hoveredDarkness = 0.3f;

bool areRoomClicksBlocked()
{
    const auto* blocker = Scenes::require("LevelViewer").get<BoxCollider>();
    // Without a collider on the viewer, or with a disabled one, clicks go through.
    return blocker && blocker->isEnabled();
}

void checkHerosHallForMonsters()
{
    const GameObject* floor = Scenes::require("Level").find(hero().model().floorName());
    if (GameObject* hall = floor ? floor->find(centerRoomName) : nullptr)
        post(Notifications::CHECK_ROOMS_AROUND_FOR_LOCK, hall);
}

/// He gives up on the door, but may still have the way to the hall before him.
void endHerosErrand()
{
    hero().onMovingEnded();
    // Set after onMovingEnded, so the flag ends up matching the path that is left, whatever that
    // call did to it.
    hero().pathfinder->isMoving = hero().pathfinder->hasWayToGo();
}

} // namespace

void AreaClick::onCreated()
{
    hoverDetector->onClick.add(this, &AreaClick::onClick);
    hoverDetector->onHoverOver.add(this, [this] { showHover(true); });
    hoverDetector->onHoverOut.add(this, [this] { showHover(false); });
    showHover(false);
}

void AreaClick::changeLocked(bool isDoorLocked, std::string_view talkingText)
{
    talkingTextOnLocked = talkingText;
    isLocked = isDoorLocked;
    object().parent()->require<Floor>().configurateRoom(roomWordOf(name()), isLocked);
}

void AreaClick::onClick()
{
    if (areRoomClicksBlocked() || hero().isHeldByFight())
        return;

    const Floor* floor = object().get<Floor>();
    // Home and a first floor skip admitsClick, so neither a lock nor a monster is looked at for
    // them.
    const bool isAlwaysOpen = name() == homeName || (floor && floor->isFirstFloor);
    if (isAlwaysOpen || admitsClick())
        post(Notifications::AREA_CLICKED, &object());
}

bool AreaClick::admitsClick()
{
    // Posted before the test below, so that a handler can bring isLockedByEnemy up to date first.
    checkHerosHallForMonsters();
    if (isBarredByMonster()) {
        problem = monsterStopperPhrase;
        post(Notifications::CLICKED_LOCKED_ROOM, this);
        return false;
    }
    // From another floor or room a lock does not stop the click, since the hero may still walk up
    // to the door.
    if (!isLocked || !isHeroOnThisLanding()) {
        post(Notifications::CHECK_ROOMS_AROUND_FOR_LOCK, &object());
        return true;
    }

    problem = talkingTextOnLocked;
    if (!isHeroAtDoor())
        return true;
    // The answer is false even when a handler unlocks the door: this click went into trying it,
    // and no AREA_CLICKED follows from here.
    if (!tryDoor()) {
        sendHeroToHall();
        endHerosErrand();
    }
    return false;
}

void AreaClick::checkByPathfinder()
{
    if (!isLocked)
        return;

    problem = talkingTextOnLocked;
    // A hero still at a point inside a room is not at this door yet, so the walk is asked for
    // again instead of trying the lock.
    if (!isHeroAtDoor()) {
        post(Notifications::AREA_CLICKED, &object());
        return;
    }
    if (tryDoor())
        return;

    Pathfinder& walker = *hero().pathfinder;
    hero().isMovingDelayNow = false;
    sendHeroToHall();
    // A hero who takes no clicks just now must not walk on through the door.
    walker.findPath(&hall());
    // Read after findPath, so that OnMovingEnded compares against the walk back to the hall and
    // not the one that was refused.
    refusedWalk = walker.walkNumber();
    walker.onChangedRoom.addUnique(this, &AreaClick::OnMovingEnded);
    hero().model().setRoomName(centerRoomName);
    endHerosErrand();
}

void AreaClick::OnMovingEnded()
{
    Pathfinder& walker = *hero().pathfinder;
    walker.onChangedRoom.remove(this, &AreaClick::OnMovingEnded);
    // A different number means that a newer walk has begun, and its path must not be cleared.
    if (walker.walkNumber() != refusedWalk || !walker.targetWayPoint)
        return;
    walker.currentWayPoint = walker.targetWayPoint;
    walker.movingPath.clear();
}

bool AreaClick::isBarredByMonster() const
{
    const CharacterData& model = hero().model();
    // With enemyFloorNum at 3, a hero in the hall of floor 3 or 4 is barred, while one on floor 2
    // is not.
    return isLockedByEnemy && model.roomName() == centerRoomName && floorNumberOf(model.floorName()) >= enemyFloorNum;
}

bool AreaClick::isHeroOnThisLanding() const
{
    const CharacterData& model = hero().model();
    return model.floorName() == object().parent()->name() && model.roomName() == centerRoomName;
}

bool AreaClick::isHeroAtDoor() const
{
    const GameObject& point = *hero().pathfinder->currentWayPoint;
    const bool isRoomPoint = point.name() == standingPointName || point.parent()->name().starts_with("room");
    // Points outside the rooms count as being at the door. Of the room points, only the standing
    // point of this floor's hall does.
    return !isRoomPoint || &point == hall().find(standingPointName);
}

bool AreaClick::tryDoor()
{
    onRoomClicked_evnt.raise(*this);
    return !isLocked;
}

void AreaClick::sendHeroToHall()
{
    post(Notifications::CLICKED_LOCKED_ROOM, this);
    // A hero who stands still gets only the refusal; a walking one is also redirected to the hall.
    if (hero().pathfinder->isMoving)
        post(Notifications::AREA_CLICKED, &hall());
}

GameObject& AreaClick::hall() const
{
    return object().parent()->child(centerRoomName);
}

void AreaClick::showHover(bool isHovered)
{
    if (unknownLayer)
        unknownLayer->object().child("hover").setActive(isHovered);
    // With an unknownLayer the hover child shows the hover, and this layer stays at 130/255, about
    // 0.51. Without one it lightens to 0.3.
    if (inactiveLayer)
        inactiveLayer->color = Color{}.withAlpha(isHovered && !unknownLayer ? hoveredDarkness : darkness);
}

void AreaClick::describe(Fields& fields)
{
    fields("hoverDetector", hoverDetector);
    fields("inactiveLayer", inactiveLayer);
    fields("unknownLayer", unknownLayer);
}

} // namespace vantor
