/*
 * Turns an inventory record into a clickable icon and tells a double click from a single one. The
 * model has to be set before `configurate`, which reads the identity from it. A first click marks
 * the icon and may announce the selection; a second within the time limit asks for the item to be
 * used.
 */
#include "ui/bag/UI_PC_InventoryItem.h"

#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/UiItem.h"
#include "ui/bag/Items.h"

namespace vantor {

void UI_PC_InventoryItem::configurate()
{
    currentItemConfig = Items::configOf(record.getDataValue("identity"));
    icon->object().setActive(true);
    setSelected(false);
    // The grid reuses its icons, so this runs again on the same one; a second subscription would
    // turn one click into two.
    object().require<UiItem>().onClick.addUnique(this, &UI_PC_InventoryItem::onMouseUp);
}

void UI_PC_InventoryItem::changeIcon(std::string_view spriteName)
{
    icon->setSprite(spriteName);
}

void UI_PC_InventoryItem::changeCounter(int count)
{
    counter->text = std::to_string(count);
    // A count of 1 hides the number, and 2 shows it.
    counter->object().setActive(count > 1);
}

void UI_PC_InventoryItem::setSelected(bool isSelected)
{
    selected->setActive(isSelected);
}

void UI_PC_InventoryItem::onMouseUp()
{
    constexpr int doubleClickSeconds = 2;
    // Whole seconds make the limit coarse: after a click at 10.9, kept as 10, one at 11.9 is still
    // a double click, but one at 12.0 is not.
    const auto now = static_cast<std::int64_t>(Time::calendar());
    // Only a selected item can be used: the grid reuses its icons, so the last click here may have been on another.
    if (selected->isActive() && now - lastClickTime < doubleClickSeconds) {
        post(Notifications::USE_INVENTORY_ITEM, &object());
        return;
    }
    lastClickTime = now;
    setSelected(true);
    if (isInventoryItem)
        post(Notifications::INVENTORY_ITEM_SELECTED, this);
}

void UI_PC_InventoryItem::describe(Fields& fields)
{
    fields("selected", selected);
    fields("icon", icon);
    fields("counter", counter);
    fields("isInventoryItem", isInventoryItem);
}

} // namespace vantor
