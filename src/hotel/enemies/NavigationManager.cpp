/*
 * On CHECK_ROOMS_AROUND_FOR_LOCK it looks for a live monster in the room that was sent, and writes
 * the answer as a lock to that floor's lift, to its rooms and to those of up to six floors below.
 * The same pass locks and unlocks, so the check has to be posted again after a monster there dies.
 */
#include "hotel/enemies/NavigationManager.h"

#include "core/events/NotificationCenter.h"
#include "hotel/building/AreaClick.h"
#include "hotel/building/Floor.h"
#include "hotel/building/Lift.h"
#include "hotel/building/Places.h"
#include "hotel/objects/BaseInteractiveComponent.h"

namespace vantor {

namespace {

constexpr int floorsLockedBelow = 6;

bool holdsLiveMonster(const GameObject& room)
{
    return std::ranges::any_of(room.child("enemies").children(), [](const GameObject* monster) {
        const auto* behaviour = monster->get<BaseInteractiveComponent>();
        return behaviour && behaviour->state() == "live";
    });
}

void lockRooms(const GameObject& floor, bool isLocked, int monstersFloor)
{
    // Such a floor carries its one AreaClick itself, not on rooms beneath it.
    if (Floor::isSingleRoom(floor)) {
        floor.require<AreaClick>().isLockedByEnemy = isLocked;
        return;
    }
    for (const std::string_view room : roomWords) {
        AreaClick& area = floor.child<AreaClick>(roomNameOf(room));
        area.isLockedByEnemy = isLocked;
        area.enemyFloorNum = monstersFloor;
    }
}

} // namespace

void NavigationManager::onCreated()
{
    house = object().child("Level");
    listen(Notifications::CHECK_ROOMS_AROUND_FOR_LOCK, this,
        [this](Object* room) { checkRoom(senderAs<GameObject>(room)); });
}

void NavigationManager::checkRoom(GameObject& room)
{
    // Monsters in the side rooms lock nothing.
    if (room.name() != centerRoomName)
        return;

    const bool isLocked = holdsLiveMonster(room);
    const int monstersFloor = floorNumberOf(room.parent()->name());
    room.parent()->child<Lift>("lift").isLockedByEnemy = isLocked;
    // From floor 10 this goes down to 4, seven floors in all; from floor 3 it stops at 0.
    for (int number = monstersFloor; number >= std::max(0, monstersFloor - floorsLockedBelow); --number) {
        if (const GameObject* floor = house->find(floorNameOf(number)))
            lockRooms(*floor, isLocked, monstersFloor);
    }
}

} // namespace vantor
