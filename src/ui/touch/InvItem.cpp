/*
 * Fills one bag cell from an inventory record and turns a click on it into
 * INVENTORY_ITEM_SELECTED, leaving the highlight to whoever handles that.
 */
#include "ui/touch/InvItem.h"

#include "core/events/NotificationCenter.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/UiItem.h"

namespace vantor {

void InvItem::onCreated()
{
    object().require<UiItem>().onClick.add(this, [this] { post(Notifications::INVENTORY_ITEM_SELECTED, &object()); });
}

void InvItem::configurate(const DbObject& record, int count)
{
    _model = record;
    object().child<Sprite>("icon").setSprite(identity());
    // A single item shows no number; the counter appears from two upwards.
    object().child("counter").setActive(count > 1);
    object().child<Label>("counter/text").text = std::to_string(count);
}

void InvItem::setSelected(bool isSelected)
{
    object().child("SelectedBack").setActive(isSelected);
}

} // namespace vantor
