#pragma once

#include "core/db/DbObject.h"
#include "engine/scene/GameObject.h"

namespace vantor {

/// Places one `room_objects` record on a floor: the tower's builder does it for every record, a quest for its monster
/// and a swallower for its newborn. Without the floor's own record, the room counts as known.
GameObject& placeRoomObject(
    GameObject& floorObj, const DbObject& objData, int needleIndex, const DbObject* currentFloorData = nullptr);

} // namespace vantor
