/*
 * Turns the pointer's state in this frame into events for the item under it and scrolling for the
 * area around it. dispatch() picks the nearest collider, updates the hover, applies the wheel and
 * then handles a press, a drag or a release. What press() stores is what the later drag and
 * release are measured against, so dispatch() has to run after Input has begun the frame.
 */
#include "engine/input/Pointer.h"

#include "engine/Runtime.h"
#include "engine/graphics/Clip.h"
#include "engine/input/Input.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/UiItem.h"

namespace vantor {
namespace {

constexpr float dragThreshold = 8;
constexpr float unitsPerNotch = 60;

bool isClippedAway(const GameObject& object, Vec2 place)
{
    // Starts at the parent, so a clip does not cut off a collider on its own object.
    for (const GameObject* above = object.parent(); above; above = above->parent()) {
        const Clip* clip = above->get<Clip>();
        if (clip && clip->isEnabled() && !clip->worldBounds().contains(place))
            return true;
    }
    return false;
}

void raise(UiItem* item, Event<UiItem&> UiItem::*event)
{
    if (item)
        guarded([&] { (item->*event).raise(*item); });
}

} // namespace

Pointer& Pointer::get()
{
    return service<Pointer>();
}

UiItem* Pointer::hovered() const
{
    return hoveredItem;
}

BoxCollider* Pointer::pick(Vec2 place)
{
    BoxCollider* nearest = nullptr;
    float nearestDepth = 0;
    for (BoxCollider* collider : colliders.get()) {
        if (!collider->worldBounds().contains(place) || isClippedAway(collider->object(), place))
            continue;
        const float depth = collider->object().position().z + collider->center.z;
        // A smaller depth is nearer.
        if (!nearest || depth <= nearestDepth) {
            nearest = collider;
            nearestDepth = depth;
        }
    }
    return nearest;
}

void Pointer::dispatch()
{
    const Input& input = Input::get();
    const BoxCollider* collider = pick(input.pointer());
    UiItem* item = collider ? collider->object().get<UiItem>() : nullptr;
    // A disabled item gets no events, but its collider has already won the pick and still blocks
    // what lies behind.
    if (item && !item->isEnabled())
        item = nullptr;
    ScrollArea* area = collider ? collider->object().getInParents<ScrollArea>() : nullptr;

    hover(item);
    // One notch away from the player takes an offset of 200 to 140.
    if (area && input.wheel() != 0)
        area->scrollTo(area->offset() - input.wheel() * unitsPerNotch);
    // A press also marks the button as held, so it is tested first.
    if (input.wasPressed(Key::MouseLeft))
        press(item, area, input.pointer());
    else if (input.isHeld(Key::MouseLeft))
        drag(input.pointer());
    else if (input.wasReleased(Key::MouseLeft))
        release(item);
}

void Pointer::hover(UiItem* item)
{
    // Stored before the events are raised, so their handlers already see the new item from
    // hovered().
    UiItem* before = std::exchange(hoveredItem, item);
    if (before == item)
        return;
    if (before && before->isHoverEnabled)
        raise(before, &UiItem::onHoverOut);
    if (item && item->isHoverEnabled)
        raise(item, &UiItem::onHoverOver);
}

void Pointer::press(UiItem* item, ScrollArea* area, Vec2 place)
{
    pressedItem = item;
    pressedArea = area;
    pressY = place.y;
    pressOffset = area ? area->offset() : 0;
    isDragging = false;
    raise(item, &UiItem::onDown);
}

void Pointer::drag(Vec2 place)
{
    if (!pressedArea || pressedArea->range() == 0)
        return;
    // Once begun, a drag lasts even if the pointer comes back within the threshold.
    isDragging = isDragging || std::abs(place.y - pressY) > dragThreshold;
    // Measured from the press, not the last frame: pressed at y 300 with offset 100, a pointer at
    // 320 scrolls to 120.
    if (isDragging)
        pressedArea->scrollTo(pressOffset + place.y - pressY);
}

void Pointer::release(UiItem* item)
{
    UiItem* pressed = std::exchange(pressedItem, nullptr);
    pressedArea = nullptr;
    raise(pressed, &UiItem::onUp);
    // The pressed item gets its onUp wherever the pointer is, but a click needs the release over
    // that same item and no drag.
    if (pressed == item && !isDragging)
        raise(item, &UiItem::onClick);
}

} // namespace vantor
