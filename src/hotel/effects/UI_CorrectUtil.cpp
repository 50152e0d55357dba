/*
 * Places its object at a view anchor on creation, and again at each update if alwaysUpdate is set.
 */
#include "hotel/effects/UI_CorrectUtil.h"

#include "engine/graphics/View.h"

namespace vantor {

void UI_CorrectUtil::update()
{
    if (alwaysUpdate)
        snap();
}

void UI_CorrectUtil::snap()
{
    object().moveTo(View::get().anchor(static_cast<Anchor>(numOfAnchor)));
}

void UI_CorrectUtil::describe(Fields& fields)
{
    fields("numOfAnchor", numOfAnchor);
    fields("alwaysUpdate", alwaysUpdate);
}

void UI_CorrectUtil::validate()
{
    // snap() casts the number straight to an Anchor, so it must be in range.
    if (numOfAnchor < 0 || numOfAnchor > static_cast<int>(Anchor::UpperRight))
        throw GameError(fmt::format("there is no anchor {}", numOfAnchor));
}

} // namespace vantor
