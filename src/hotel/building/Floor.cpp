/*
 * Links a storey's rooms, waypoints and power overlay to its stored record, which is looked up by
 * the name made from index. Lock changes go to the room's AreaClick and are not stored here, while
 * rooms seen are saved in the record.
 */
#include "hotel/building/Floor.h"

#include "core/db/DbManager.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "hotel/building/AreaClick.h"
#include "hotel/building/Places.h"

namespace vantor {

std::optional<DbObject> Floor::recordOf(int number)
{
    return db().getDataFromTable("floors", "name", floorNameOf(number));
}

bool Floor::isSingleRoom(const GameObject& object)
{
    const Floor* floor = object.get<Floor>();
    return floor && (floor->isFirstFloor || floor->isSuperSecretFloor);
}

void Floor::configurateRoom(std::string_view roomWord, bool isLocked)
{
    object().child<AreaClick>(roomNameOf(roomWord)).isLocked = isLocked;
}

GameObject* Floor::getWaypointByRoomName(std::string_view roomName) const
{
    // On a floor of one room the name asked for is ignored, and the result is null if it has no
    // standing point.
    if (isSingleRoom(object()))
        return object().find(standingPointName);
    if (roomName == leftRoomName)
        return leftWaypoint;
    if (roomName == rightRoomName)
        return rightWaypoint;
    return roomName == centerRoomName ? centerWaypoint.get() : nullptr;
}

void Floor::knownRoom(std::string_view roomWord)
{
    // A floor of one room has no field to remember it in.
    if (std::ranges::count(roomWords, roomWord) == 0)
        return;
    // A floor without a record remembers nothing, and the call passes silently.
    if (auto record = recordOf(index))
        record->saveValue(knownFieldOf(roomWord), true);
}

void Floor::checkElectrecity()
{
    const auto record = recordOf(index);
    // Home, the lobby and floors without a record are left as they are.
    if (name() == homeName || isFirstFloor || !record)
        return;

    const bool hasPower = record->getBool("shield_enabled");
    // Each branch also looks at the overlay itself, so repeated calls neither stack a second one
    // nor remove it twice.
    if (!hasPower && !noElectricity) {
        noElectricity = Scenes::instantiate("Floor/no_electricity", &object(), "no_electricity");
        noElectricity->child<Label>("floor_num").text = std::to_string(index);
    } else if (hasPower && noElectricity) {
        noElectricity->destroy();
    }
}

void Floor::describe(Fields& fields)
{
    fields("index", index);
    fields("leftWaypoint", leftWaypoint);
    fields("rightWaypoint", rightWaypoint);
    fields("centerWaypoint", centerWaypoint);
    fields("isFirstFloor", isFirstFloor);
    fields("isSuperSecretFloor", isSuperSecretFloor);
}

} // namespace vantor
