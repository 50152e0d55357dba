#include "engine/widgets/ScrollArea.h"

namespace vantor {

void ScrollArea::setContentLength(float contentLength)
{
    length = contentLength;
    scrollTo(scrolled);
}

void ScrollArea::scrollTo(float offset)
{
    const float before = std::exchange(scrolled, std::clamp(offset, 0.f, range()));
    content->localPosition.y += scrolled - before;
    if (scrollbar)
        scrollbar->setActive(range() > 0);
    if (thumb)
        thumb->localPosition.y = range() > 0 ? -thumbTravel * scrolled / range() : 0;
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
