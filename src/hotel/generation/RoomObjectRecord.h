#pragma once

#include "core/db/DbObject.h"

namespace vantor {

struct RandomRoomGenerator_ObjectData {
    std::string name;
    std::string x;
    std::string y;
};

/// A kind of room object, or plain decor, which has a picture and no record.
bool isRoomObjectName(std::string_view name);

/// Appends a `room_objects` record, in its kind's first state, to the room "left", "center" or "right" of a floor.
DbObject insertRoomObject(int floorNumber, std::string_view roomWord, const RandomRoomGenerator_ObjectData& object);

} // namespace vantor
