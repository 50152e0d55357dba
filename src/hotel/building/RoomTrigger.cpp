/*
 * Turns the hero's entering and leaving of a trigger area into the state of the linked room:
 * light, objects, door, the depth of its monsters and its fog. Entering runs `charHere`, and
 * `triggerExitHandler` takes it back, except that the fog stays gone. While he rests in the room
 * its click area is off, so that the objects behind it can be clicked; a click on an area or his
 * leaving turns it on again. Without a linked room the trigger ignores him.
 */
#include "hotel/building/RoomTrigger.h"

#include "core/db/DbManager.h"
#include "core/events/NotificationCenter.h"
#include "core/services/AchievementsManager.h"
#include "engine/audio/EventSounds.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Trigger.h"
#include "hotel/building/AreaObjects.h"
#include "hotel/building/Floor.h"
#include "hotel/building/HouseNews.h"
#include "hotel/building/Pathfinder.h"
#include "hotel/building/Places.h"
#include "hotel/effects/BaseSkeletonAnimation.h"
#include "hotel/hero/Character.h"
#include "hotel/hero/Talker.h"

namespace vantor {

namespace {

// Monsters stand in front of the room's dark layer only while its door is open.
constexpr float litEnemiesDepth = -13;
constexpr float darkEnemiesDepth = -11;
constexpr Vec2 doctorPhraseOffset{400, 80};

bool isHeroWalking()
{
    return hero().pathfinder->isMoving;
}

void checkAllRoomsKnown()
{
    constexpr size_t floorsWithRooms = 98;
    // The three conditions apply together to the fetch below, so a floor counts only when its
    // left, center and right rooms are all known.
    for (const std::string_view room : roomWords)
        db().addEqualCriteria(knownFieldOf(room), "True");
    if (db().fetch("floors").size() == floorsWithRooms) {
        logInfo("achievement_37");
        unlockAchievement(Achievement::EveryRoomDiscovered);
    }
}

} // namespace

void RoomTrigger::onCreated()
{
    // Wraps a handler so that bodies other than the hero, such as monsters, do not set it off.
    const auto forHero = [this](void (RoomTrigger::*handler)()) {
        return [this, handler](const GameObject& body) {
            if (linkedRoom && body.get<Character>())
                (this->*handler)();
        };
    };
    Trigger& area = object().require<Trigger>();
    area.onEnter.add(this, forHero(&RoomTrigger::onHeroEnters));
    area.onStay.add(this, forHero(&RoomTrigger::onHeroStays));
    area.onExit.add(this, forHero(&RoomTrigger::triggerExitHandler));
}

void RoomTrigger::onStart()
{
    if (!linkedRoom)
        logError("Linked room is required!");
}

void RoomTrigger::triggerEntered()
{
    if (!charIsHere)
        onHeroEnters();
}

void RoomTrigger::onHeroEnters()
{
    charHere(true);
    // Home is left out of the news. Elsewhere the trigger's parent must bear a floor's name, or
    // `floorNumberOf` throws.
    if (!isHome())
        HouseNews::get().heroComesToRoom(floorNumberOf(object().parent()->name()), roomWordOf(linkedRoom->name()));
}

void RoomTrigger::onHeroStays()
{
    if (isHeroWalking()) {
        hasHeroSetOut = true;
        return;
    }
    // Repeated while he rests, which also undoes `onAreaClicked` when a click did not set him
    // walking.
    setRoomColliderEnable(false);

    // He may run from a monster and turn back before he is out of its room: the fight then has to begin again.
    auto& contents = linkedRoom->require<AreaObjects>();
    // The exchange stands first, so that the flag is cleared even when the other tests fail.
    if (std::exchange(hasHeroSetOut, false) && !hero().isNearEnemy && contents.countEnemies())
        contents.setObjectsVisible(true);
}

void RoomTrigger::charHere(bool toMinusFood)
{
    charIsHere = true;
    if (linkedRoom->name() == centerRoomName)
        post(Notifications::CHECK_ROOMS_AROUND_FOR_LOCK, linkedRoom);

    setLit(true);
    discover();
    linkedRoom->require<AreaObjects>().setObjectsVisible(true);
    openDoor();

    // The first room entered only sets the flag, and hunger counts from the second. The exchange
    // comes before `toMinusFood`, so an entry that costs no food still uses up the free one.
    if (std::exchange(hero().firstRoomFlag, true) && toMinusFood)
        post(Notifications::HUNGER_ITERATION, this);

    setRoomColliderEnable(false);
    listen(Notifications::AREA_CLICKED, this, &RoomTrigger::onAreaClicked);
    // Runs after `discover`, so that the room he has just seen can complete the set.
    checkAllRoomsKnown();
    if (linkedRoom->name() == "floor_-6")
        checkDoctor();
}

void RoomTrigger::triggerExitHandler()
{
    charIsHere = false;
    hasHeroSetOut = false;
    closeDoor(true);
    setLit(false);
    linkedRoom->require<AreaObjects>().setObjectsVisible(false);
    setRoomColliderEnable(true);
}

// It goes on listening, since a listener that removes itself makes the bus skip the next one.
void RoomTrigger::onAreaClicked()
{
    if (charIsHere)
        setRoomColliderEnable(true);
}

void RoomTrigger::setLit(bool isLit)
{
    if (GameObject* darkLayer = linkedRoom->find("inactive"))
        darkLayer->setActive(!isLit);
    if (GameObject* light = linkedRoom->find("light"))
        light->setActive(isLit);
}

void RoomTrigger::discover()
{
    GameObject* fog = linkedRoom->find("unknown");
    // No fog means that the room was seen before. A doomed one can still be found, and passing it
    // by keeps the discovery from being reported twice.
    if (!fog || fog->isDoomed())
        return;

    // A floor of one room has no left, center or right to record, so only its fog goes.
    if (!Floor::isSingleRoom(*linkedRoom)) {
        HouseNews::get().checkForNewPerks();
        linkedRoom->parent()->require<Floor>().knownRoom(roomWordOf(linkedRoom->name()));
    }
    fog->destroy();
}

void RoomTrigger::checkDoctor()
{
    if (hero().animationGraphix->getSkeletonAnimation().skin() == "med")
        linkedRoom->parent()->child<BoxCollider>("floor_-7").setEnabled(true);
    else
        hero().talker->talk("DOCTOR", phraseSeconds, true, object().position().xy() + doctorPhraseOffset);
}

void RoomTrigger::openDoor()
{
    // Set before the tests below, so that the monsters come forward even where there is no door,
    // or when the hero was put here without walking.
    setEnemiesDepth(litEnemiesDepth);
    if (!linkedRoom->find("door") || !isHeroWalking())
        return;
    showDoor("door_open", "door_opened_");
    playSound("door_open");
}

void RoomTrigger::closeDoor(bool isWithZCorrection)
{
    const bool hasDoor = linkedRoom->find("door");
    // Without the correction the monsters keep their depth behind a closing door; a room that has
    // no door sends them back in either case.
    if (isWithZCorrection || !hasDoor)
        setEnemiesDepth(darkEnemiesDepth);
    if (!hasDoor)
        return;
    showDoor("door_close", "door_closed_");
    // At home the door makes a sound only for a walking hero, elsewhere also when he is not
    // walking.
    if (!isHome() || isHeroWalking())
        playSound("door_close");
}

void RoomTrigger::showDoor(std::string_view sprite, std::string_view homeSpritePrefix)
{
    Sprite& door = linkedRoom->child<Sprite>("door");
    // The home door's picture depends on the stored progress: a stored door of 2 gives
    // "door_opened_2" or "door_closed_2".
    if (isHome())
        door.setSprite(std::string(homeSpritePrefix) + db().first("home_progress").getDataValue("door"));
    else
        door.setSprite(sprite);
}

void RoomTrigger::playSound(std::string_view event)
{
    if (auto* sounds = linkedRoom->get<EventSounds>())
        sounds->send(event);
}

void RoomTrigger::setEnemiesDepth(float depth)
{
    if (GameObject* enemies = linkedRoom->find("enemies"))
        enemies->localPosition.z = depth;
}

bool RoomTrigger::isHome() const
{
    return linkedRoom->name() == homeName;
}

bool RoomTrigger::RoomColliderEnable() const
{
    const auto* clickArea = linkedRoom->get<BoxCollider>();
    // A room without a click area counts as taking no clicks.
    return clickArea && clickArea->isEnabled();
}

void RoomTrigger::setRoomColliderEnable(bool isEnabled)
{
    if (auto* clickArea = linkedRoom->get<BoxCollider>())
        clickArea->setEnabled(isEnabled);
}

void RoomTrigger::describe(Fields& fields)
{
    fields("linkedRoom", linkedRoom);
}

} // namespace vantor
