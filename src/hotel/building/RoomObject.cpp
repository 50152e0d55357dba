/*
 * Looks up its object's sprite on creation and changes its picture on request.
 */
#include "hotel/building/RoomObject.h"

#include "engine/graphics/Sprite.h"

namespace vantor {

void RoomObject::configurate()
{
    sprite = object().get<Sprite>();
}

void RoomObject::changeGraphix(std::string_view spriteName)
{
    // Needs a sprite, so an object without one needs an override.
    sprite->setSprite(spriteName);
}

void RoomObject::describe(Fields& fields)
{
    fields("iconName", iconName);
    fields("interactiveComponentClass", interactiveComponentClass);
    fields("pictureOfItsName", isPictureOfItsName);
}

} // namespace vantor
