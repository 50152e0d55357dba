/*
 * Places an object at a point of the view plus an offset, when enabled and again on each resize.
 */
#include "engine/graphics/ScreenAnchor.h"

namespace vantor {

void ScreenAnchor::describe(Fields& fields)
{
    fields("to", to,
        {"bottom_center", "bottom_left", "bottom_right", "middle_center", "middle_left", "middle_right", "top_center",
            "top_left", "top_right"});
    fields("offset", offset);
    fields("grows", grows);
    fields("from", from);
}

void ScreenAnchor::onCreated()
{
    // Growth multiplies this kept scale, so that repeated placing does not compound it.
    ownScale = object().localScale;
}

void ScreenAnchor::onEnabled()
{
    View::get().onResized.addUnique(this, &ScreenAnchor::place);
    place();
}

void ScreenAnchor::place()
{
    const float growth = grows ? View::get().interfaceGrowth(from) : 1;
    object().localScale = ownScale * growth;
    // The offset grows too: 10 units at a growth of 1.5 become 15.
    object().moveTo(View::get().anchor(to) + offset * growth);
}

} // namespace vantor
