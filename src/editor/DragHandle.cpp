/*
 * Turns a press into a routine that selects the point and then, once a frame until the button is
 * released, moves the target by the pointer's distance from where it was grabbed.
 */
#include "editor/DragHandle.h"

#include "editor/RulesEditorPanel.h"
#include "engine/graphics/Clip.h"
#include "engine/input/Input.h"
#include "engine/widgets/UiItem.h"

namespace vantor {

void DragHandle::describe(Fields& fields)
{
    fields("target", target);
}

void DragHandle::onCreated()
{
    object().require<UiItem>().onDown.add(this, [this] { startRoutine(drag()); });
}

Routine DragHandle::drag()
{
    auto& panel = *object().getInParents<RulesEditorPanel>();
    panel.select(*object().getInParents<RandomRulesMaker_Point>());

    const Rect stage = object().getInParents<Clip>()->worldBounds();
    // Pointer distances are divided by the parent's scale: at a zoom of 2, 30 across becomes 15
    // units.
    const float zoom = target->parent()->worldTransform().xAxis.x;
    const Vec2 grabbed = Input::get().pointer();
    const Vec3 start = target->localPosition;
    while (Input::get().isHeld(Key::MouseLeft)) {
        co_await nextFrame();
        // What is dragged off the stage could never be picked up again.
        const Vec2 pointer = Input::get().pointer();
        if (!stage.contains(pointer))
            continue;
        // Measured from the first grab, so rounding does not add up over the frames.
        const Vec2 moved = (pointer - grabbed) * (1 / zoom);
        const Vec3 place = start + Vec3{std::round(moved.x), std::round(moved.y), 0};
        if (std::exchange(target->localPosition, place) != place)
            panel.noteEdit();
    }
}

} // namespace vantor
