/*
 * Shifts a content object by a scroll offset and keeps an optional scrollbar in step. Changes of
 * length or offset end in scrollTo, which clamps them; a press on the scrollbar starts a routine
 * that calls it each frame while the button is held.
 */
#include "engine/widgets/ScrollArea.h"

#include "engine/input/BoxCollider.h"
#include "engine/input/Input.h"
#include "engine/widgets/UiItem.h"

namespace vantor {

void ScrollArea::setContentLength(float contentLength)
{
    length = contentLength;
    // A shorter content can leave the old offset out of range, so it is clamped anew.
    scrollTo(scrolled);
}

void ScrollArea::scrollTo(float offset)
{
    const float before = std::exchange(scrolled, std::clamp(offset, 0.f, range()));
    // Moves by the difference, which preserves the position that the content started from.
    content->localPosition.y += scrolled - before;
    if (scrollbar)
        scrollbar->setActive(range() > 0);
    // With a range of 200, an offset of 50 and a travel of 80, the thumb sits at -20.
    if (thumb)
        thumb->localPosition.y = range() > 0 ? -thumbTravel * scrolled / range() : 0;
}

void ScrollArea::onCreated()
{
    // followPointer divides by thumbTravel, so it must not be 0.
    if (scrollbar && thumb && thumbTravel > 0)
        makeScrollbarDraggable();
    scrollTo(scrolled);
}

void ScrollArea::makeScrollbarDraggable()
{
    constexpr Vec2 grip{24, 48};
    constexpr float inFrontOfContent = -4;

    auto& track = scrollbar->add<BoxCollider>();
    // The box spans the whole travel plus half a grip beyond each end.
    track.center = {0, -thumbTravel / 2, inFrontOfContent};
    track.size = grip + Vec2{0, thumbTravel};
    scrollbar->add<UiItem>().onDown.add(this, [this] { startRoutine(followPointer()); });
}

Routine ScrollArea::followPointer()
{
    while (Input::get().isHeld(Key::MouseLeft)) {
        const Vec2 onTrack = scrollbar->worldTransform().inverse().apply(Input::get().pointer());
        scrollTo(-onTrack.y / thumbTravel * range());
        co_await nextFrame();
    }
}

void ScrollArea::describe(Fields& fields)
{
    fields("content", content);
    fields("visibleLength", visibleLength);
    fields("contentLength", length);
    fields("scrollbar", scrollbar);
    fields("thumb", thumb);
    fields("thumbTravel", thumbTravel);
}

} // namespace vantor
