#pragma once

#include "engine/input/BoxCollider.h"
#include "engine/scene/SceneTree.h"

namespace vantor {

class ScrollArea;
class UiItem;

/// Turns the pointer's moves and presses into the events of the item under it, and scrolls scroll areas.
class Pointer {
public:
    static Pointer& get();

    /// The nearest enabled collider at that place in the view, or null.
    BoxCollider* pick(Vec2 place);
    UiItem* hovered() const;

    void dispatch();

private:
    void hover(UiItem* item);
    void press(UiItem* item, ScrollArea* area, Vec2 place);
    void drag(Vec2 place);
    void release(UiItem* item);

    AwakeList<BoxCollider> colliders;
    Ref<UiItem> hoveredItem;
    Ref<UiItem> pressedItem;
    Ref<ScrollArea> pressedArea;
    float pressY = 0;
    float pressOffset = 0;
    bool isDragging = false;
};

} // namespace vantor
