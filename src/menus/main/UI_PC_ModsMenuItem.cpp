/*
 * Sets up one slot of the perk rows, either from a perk's record or as the choice of none, and
 * passes presses on with the slot itself as the argument.
 */
#include "menus/main/UI_PC_ModsMenuItem.h"

#include "engine/graphics/Sprite.h"
#include "engine/widgets/UiItem.h"

namespace vantor {

void UI_PC_ModsMenuItem::configurate(const DbObject* perk)
{
    // The choice of none has no record to ask, and is open to everyone.
    const bool isAvailable = !perk || perk->getBool("is_available");
    if (perk) {
        // The name is copied, so the record need not outlive this call.
        perkName = perk->getDataValue("name");
        object().child<Sprite>("icon").setSprite("perks", perkName);
    }
    object().child("icon").setActive(isAvailable);
    object().child("locked").setActive(!isAvailable);

    auto& item = object().require<UiItem>();
    item.setClickable(isAvailable);
    item.onDown.add(this, [this] { onPressed.raise(*this); });
    setSelected(!perk);
}

void UI_PC_ModsMenuItem::setSelected(bool isSelected)
{
    object().child<Sprite>("icon").color.a = isSelected ? 1 : 0.25f;
    object().require<Sprite>().setSprite(isSelected ? "slot_selected" : "slot");
}

} // namespace vantor
