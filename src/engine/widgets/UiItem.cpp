/*
 * Ties an item to the Pointer for hovering and to its BoxCollider for clicks.
 */
#include "engine/widgets/UiItem.h"

#include "engine/input/Pointer.h"

namespace vantor {

bool UiItem::isHovered() const
{
    return Pointer::get().hovered() == this;
}

BoxCollider& UiItem::collider() const
{
    return object().require<BoxCollider>();
}

void UiItem::setClickable(bool isClickable)
{
    collider().setEnabled(isClickable);
}

bool UiItem::isClickable() const
{
    const auto* box = object().get<BoxCollider>();
    // An item without a collider counts as not clickable.
    return box && box->isEnabled();
}

void UiItem::describe(Fields& fields)
{
    fields("isHoverEnabled", isHoverEnabled);
}

} // namespace vantor
