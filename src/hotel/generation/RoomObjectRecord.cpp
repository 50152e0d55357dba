/*
 * Answers whether a name belongs to something a room can show, and stores one placed thing as a
 * row of room_objects, with its first state taken from the catalogue when its kind is listed
 * there.
 */
#include "hotel/generation/RoomObjectRecord.h"

#include "core/catalogs/ObjectStorageDataManager.h"
#include "core/db/DbManager.h"
#include "engine/graphics/SpriteLibrary.h"

namespace vantor {

bool isRoomObjectName(std::string_view name)
{
    return ObjectStorageDataManager::getI().getDataForItemWithName(name) || SpriteLibrary::get().find("objects", name);
}

DbObject insertRoomObject(int floorNumber, std::string_view roomWord, const RandomRoomGenerator_ObjectData& object)
{
    DbObject record("room_objects");
    record.setDataValue("floor_index", floorNumber);
    record.setDataValue("room", roomWord);
    record.setDataValue("x", object.x);
    record.setDataValue("y", object.y);
    record.setDataValue("name", object.name);
    // A name that only has a picture finds no kind here, and its record goes in without a state.
    if (const DbObject* kind = ObjectStorageDataManager::getI().getDataForItemWithName(object.name))
        record.setDataValue("state", kind->getDataValue("base_state"));
    db().insert(record);
    return record;
}

} // namespace vantor
