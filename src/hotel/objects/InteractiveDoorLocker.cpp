/*
 * Keeps a side room locked and opens it with a lockpick or a key. While the lock is shut it
 * listens for clicks on the room, so a try at the door and a click on the lock both end in action.
 * Opening goes through openRoom, which unlocks the room, stops listening and uses the lock up. The
 * left and right variants differ only in the room that they name.
 */
#include "hotel/objects/InteractiveDoorLocker.h"

#include "core/events/NotificationCenter.h"
#include "core/services/AchievementsManager.h"
#include "engine/graphics/Sprite.h"
#include "hotel/building/AreaClick.h"
#include "hotel/building/Places.h"
#include "hotel/effects/UI_PC_ClickZone.h"
#include "hotel/hero/Character.h"
#include "hotel/progression/PerksManager.h"

namespace vantor {

namespace {

constexpr std::string_view cardLock = "door_locker_1";
constexpr std::string_view keyLock = "door_locker_2";
constexpr std::string_view plainPhrase = "DOOR_LOCKED_PHRASE";
constexpr std::string_view lockpickRecharge = "100";

bool isLockpickReady()
{
    return Perks::has(Perks::lockpick) && PerksManager::getI().getStateOfCurrentActivePerk() == Perks::prepared;
}

} // namespace

void InteractiveDoorLocker::createClickZone()
{
    BaseInteractiveComponent::createClickZone();
    clickZone->toShowActionIcon = false;
}

void InteractiveDoorLocker::configurate(const DbObject& dbObject, bool isKnownRoom)
{
    BaseInteractiveComponent::configurate(dbObject, isKnownRoom);
    // The first 13 characters of the picture's name, plus "_item", name the key:
    // "door_locker_2_used" gives "door_locker_2_item". Both lock prefixes have that length, so one
    // cut serves both.
    needItemName = object().require<Sprite>().spriteName().substr(0, keyLock.size()) + "_item";

    if (state() == usedState) {
        isActive = false;
        showUsedSprite();
        room().changeLocked(false, plainPhrase);
    } else if (state() == notUsedState || state() == "invisible") {
        // An invisible lock bars its room as well, but is not active and gives only the plain
        // phrase until the door is tried.
        isActive = state() == notUsedState;
        room().changeLocked(true, isActive ? lockedPhrase() : plainPhrase);
        room().onRoomClicked_evnt.addUnique(this, &InteractiveDoorLocker::onDoorTried);
    }
}

void InteractiveDoorLocker::onDoorTried()
{
    // An invisible lock becomes an ordinary unused one here, before action tries to open it.
    setState(notUsedState);
    action();
}

void InteractiveDoorLocker::action()
{
    if (state() == usedState)
        return;

    // The lockpick goes first, so a hero who has it ready keeps his key.
    if (isLockpickReady()) {
        PerksManager::getI().setStateForCurrentActivePerk(lockpickRecharge);
        post(Notifications::UI_UPDATE_PERKS, this);
        openRoom();
    } else if (const std::string key = keyInBag(); !key.empty()) {
        if (needItemName.starts_with(keyLock))
            unlockAchievement(Achievement::DoorOpenedWithKey);
        takeFromHero(key);
        openRoom();
    } else {
        // Sets the phrase again, because a lock that was invisible until now had only the plain
        // one.
        room().changeLocked(true, lockedPhrase());
    }
}

void InteractiveDoorLocker::openRoom()
{
    // The base action runs only here, when the lock really opens, and not on a failed try.
    BaseInteractiveComponent::action();
    room().changeLocked(false, plainPhrase);
    // Without this, each later click on the open room would still come to onDoorTried, which sets
    // the lock back to unused.
    room().onRoomClicked_evnt.remove(this, &InteractiveDoorLocker::onDoorTried);
    useUp();
}

void InteractiveDoorLocker::checkState()
{
    if (followUsedState()) {
        post(Notifications::HIDE_ICON_FOR_ITEM, &object());
        showUsedSprite();
    }
}

std::string_view InteractiveDoorLocker::lockedPhrase() const
{
    // Goes by the key's name, so needItemName must be set first; a lock of neither sort gets an
    // empty phrase.
    if (needItemName.starts_with(cardLock))
        return "CARDKEY_PHRASE";
    return needItemName.starts_with(keyLock) ? "KEY_PHRASE" : "";
}

std::string InteractiveDoorLocker::keyInBag() const
{
    // The lock's own key is looked for first, so the master key is spent only when that one is
    // missing.
    for (const std::string& key : {needItemName, std::string("master_key")}) {
        if (hero().model().holds(key))
            return key;
    }
    return "";
}

void InteractiveDoorLocker::listNeeds(ContentNeeds& needs) const
{
    BaseInteractiveComponent::listNeeds(needs);
    needs.component("Sprite");
    for (const std::string_view phrase :
        {plainPhrase, std::string_view("CARDKEY_PHRASE"), std::string_view("KEY_PHRASE")})
        needs.text("Talk: " + std::string(phrase));
}

AreaClick& InteractiveDoorLocker::room() const
{
    // The room is found by a path three levels up from the lock, so roomForLock must be set before
    // anything calls this.
    return object().child<AreaClick>("../../../" + roomForLock);
}

void InteractiveDoorLockerLeft::configurate(const DbObject& dbObject, bool isKnownRoom)
{
    // Set before the base method, which already looks up the room to lock or unlock it.
    roomForLock = leftRoomName;
    InteractiveDoorLocker::configurate(dbObject, isKnownRoom);
}

void InteractiveDoorLockerRight::configurate(const DbObject& dbObject, bool isKnownRoom)
{
    roomForLock = rightRoomName;
    InteractiveDoorLocker::configurate(dbObject, isKnownRoom);
}

} // namespace vantor
