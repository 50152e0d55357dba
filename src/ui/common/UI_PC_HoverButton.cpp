/*
 * Shows the active picture while the pointer is over clickItem, and the passive one when it leaves
 * or the button is disabled.
 */
#include "ui/common/UI_PC_HoverButton.h"

namespace vantor {

void UI_PC_HoverButton::describe(Fields& fields)
{
    fields("activeImageName", activeImageName);
    fields("passiveImageName", passiveImageName);
    fields("image", image);
    fields("clickItem", clickItem);
}

void UI_PC_HoverButton::onCreated()
{
    clickItem->onHoverOver.add(this, &UI_PC_HoverButton::showActive);
    clickItem->onHoverOut.add(this, &UI_PC_HoverButton::showPassive);
}

} // namespace vantor
