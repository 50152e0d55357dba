/*
 * Turns one record into an object in its room. The record's name is looked up in the object
 * catalog, which gives the template, the container and the behaviour class; a name without an
 * entry becomes plain decor. The behaviour is added by class name at run time and configured last,
 * once picture, position and floor number are set.
 */
#include "hotel/objects/RoomFurnishing.h"

#include "core/catalogs/ObjectStorageDataManager.h"
#include "engine/scene/Scenes.h"
#include "hotel/building/Places.h"
#include "hotel/building/RoomObject.h"
#include "hotel/loot/DropGeneragor.h"
#include "hotel/objects/BaseInteractiveComponent.h"

namespace vantor {

namespace {

const std::string decorTemplate = "StaticDecor";

} // namespace

GameObject& placeRoomObject(
    GameObject& floorObj, const DbObject& objData, int needleIndex, const DbObject* currentFloorData)
{
    const std::string name = objData.getDataValue("name");
    const std::string room = objData.getDataValue("room");
    const DbObject* kind = ObjectStorageDataManager::getI().getDataForItemWithName(name);
    const std::string templateName = kind ? kind->getDataValue("prefab") : decorTemplate;

    // Components set themselves up only on an active floor. The camera hides a far one again.
    floorObj.setActive(true);
    GameObject& container = floorObj.child(roomNameOf(room)).child(kind ? kind->getDataValue("type") : "decor");
    GameObject& placed = Scenes::instantiate("Object_prefabs/" + templateName, &container, name);
    placed.localPosition = {objData.getFloat("x"), objData.getFloat("y"), 0};

    RoomObject& picture = placed.require<RoomObject>();
    if (picture.isPictureOfItsName)
        picture.changeGraphix(name);
    // A record without a catalog entry has the decor template and leaves here, so kind is not null
    // below.
    if (templateName == decorTemplate)
        return placed;

    picture.interactiveComponentClass = kind->getDataValue("interactive_component");
    // An unknown class name is logged, and the object stays in the room as a picture without
    // behaviour.
    if (!placed.add(picture.interactiveComponentClass)) {
        logError("Could not find component type: {}", picture.interactiveComponentClass);
        return placed;
    }

    auto& behaviour = placed.require<BaseInteractiveComponent>();
    // Set before configurate, so that the behaviour can already rely on its floor number there.
    behaviour.floorNum = needleIndex;
    behaviour.configurate(objData, !currentFloorData || currentFloorData->getBool(knownFieldOf(room)));
    // Not every object has this component, so its absence is no error.
    if (auto* drop = placed.get<DropGeneragor>())
        drop->floorNum = needleIndex;
    return placed;
}

} // namespace vantor
