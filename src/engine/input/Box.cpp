/*
 * Keeps a rectangle in its object's own space, turns it into world bounds on request, and can take
 * its shape from the object's picture.
 */
#include "engine/input/Box.h"

#include "engine/graphics/Drawable.h"

namespace vantor {

void Box::describe(Fields& fields)
{
    fields("center", center);
    fields("size", size);
}

Rect Box::worldBounds() const
{
    return object().worldTransform().apply(Rect::around(center.xy(), size));
}

void Box::fitToPicture()
{
    if (const auto* picture = object().get<Drawable>()) {
        const Rect bounds = picture->bounds();
        // Depth is kept, as a picture's bounds have none.
        center = {bounds.center().x, bounds.center().y, center.z};
        size = bounds.size();
    }
}

void Box::onCreated()
{
    if (size == Vec2{})
        fitToPicture();
}

} // namespace vantor
