/*
 * Shows one item by icon and caption, as chosen, missing or empty. The setters store the identity
 * and the flag first, and showItem then draws from the flag. A press opens the details, a release
 * or disabling the slot closes them, and a click posts a notification that carries the slot.
 */
#include "ui/bag/CraftSlot.h"

#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/UiItem.h"
#include "ui/bag/ItemDetails.h"
#include "ui/bag/Items.h"
#include "ui/common/Palette.h"

namespace vantor {

void CraftSlot::onCreated()
{
    UiItem& item = object().require<UiItem>();
    item.onDown.add(this, &CraftSlot::showItemInfo);
    item.onUp.add(itemInfo.get(), &ItemDetails::hide);
    item.onClick.add(this, [this] { post(Notifications::CRAFT_SLOT_CLICKED, this); });
}

void CraftSlot::onDisabled()
{
    itemInfo->hide();
}

void CraftSlot::setSelectedIdentity(std::string_view item)
{
    identity = item;
    isUnavailable = false;
    showItem(item);
}

void CraftSlot::setAsNotAvailableIdentity(std::string_view item)
{
    identity.clear();
    isUnavailable = true;
    showItem(item);
}

void CraftSlot::clear()
{
    setSelectedIdentity("");
}

void CraftSlot::showItem(std::string_view item)
{
    warning->setActive(isUnavailable);
    icon->object().setActive(!item.empty());
    caption->object().setActive(!item.empty());
    if (item.empty())
        return;
    // An empty slot returns above and keeps its last item's config, which is why showItemInfo
    // checks the identity first.
    currentItemConfig = Items::configOf(item);
    icon->setSprite(item);
    caption->text = Items::nameOf(currentItemConfig);
    caption->color = isUnavailable ? Palette::red : Palette::cream;
}

void CraftSlot::showItemInfo()
{
    if (!isUnavailable && identity.empty())
        return;
    itemInfo->show(currentItemConfig);
    GameObject& popup = itemInfo->object();
    // Half of both heights, so that the pop-up stands on the slot: 60 and 100 give 80. This
    // follows show(), which may resize the pop-up to its lines.
    popup.localPosition.y = (object().require<Sprite>().size.y + popup.require<Sprite>().size.y) / 2;
}

void CraftSlot::describe(Fields& fields)
{
    fields("icon", icon);
    fields("warning", warning);
    fields("caption", caption);
    fields("itemInfo", itemInfo);
}

} // namespace vantor
