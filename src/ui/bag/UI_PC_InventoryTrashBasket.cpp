/*
 * Tints the bin's icon with `passiveColor`, a half-transparent grey unless the loaded fields give
 * another, whenever the pointer leaves it.
 */
#include "ui/bag/UI_PC_InventoryTrashBasket.h"

#include "engine/graphics/Sprite.h"
#include "engine/widgets/UiItem.h"

namespace vantor {

void UI_PC_InventoryTrashBasket::onCreated()
{
    object().require<UiItem>().onHoverOut.add(this, [this] { icon->color = passiveColor; });
}

void UI_PC_InventoryTrashBasket::describe(Fields& fields)
{
    fields("icon", icon);
    fields("passiveColor", passiveColor);
}

} // namespace vantor
