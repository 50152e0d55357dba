/*
 * Raises a button into its place when it is first shown, and passes its clicks to the linked
 * object. Later calls of show() only shift it sideways, though rise() reads the target height anew
 * each frame. The picture is not drawn until refresh() is called, which needs linkedItem to be
 * set.
 */
#include "ui/touch/ObjectIcon.h"

#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteLibrary.h"
#include "engine/widgets/UiItem.h"
#include "hotel/building/RoomObject.h"
#include "hotel/objects/BaseInteractiveComponent.h"

namespace vantor {
namespace {

constexpr float riseHeight = 150;
constexpr float riseSpeed = 500;

} // namespace

void ObjectIcon::onCreated()
{
    object().require<UiItem>().onClick.add(this, &ObjectIcon::useItem);
}

void ObjectIcon::show(Vec3 place)
{
    showPosition = place;
    object().localPosition.x = place.x;
    if (std::exchange(isShowed, true))
        return;
    object().localPosition = place - Vec3{0, riseHeight, 0};
    startRoutine(rise());
}

Routine ObjectIcon::rise()
{
    while (object().localPosition.y < showPosition.y) {
        co_await nextFrame();
        // Capped at the target, so a long frame neither overshoots it nor keeps the loop going.
        object().localPosition.y = std::min(showPosition.y, object().localPosition.y + riseSpeed * Time::delta);
    }
}

void ObjectIcon::refresh()
{
    auto& image = object().child<Sprite>("img");
    if (const std::string face = "avatar_" + linkedItem->iconName; SpriteLibrary::get().find("faces", face))
        image.setSprite("faces", face);
    else
        image.setSprite("ui", linkedItem->iconName);
}

void ObjectIcon::useItem()
{
    if (!linkedItem)
        return;
    // Walks a copy, since an action may add or remove components of the object.
    for (Component* component : std::vector(linkedItem->object().components())) {
        auto* behaviour = dynamic_cast<BaseInteractiveComponent*>(component);
        if (behaviour && behaviour->className() == linkedItem->interactiveComponentClass)
            behaviour->action();
    }
}

} // namespace vantor
