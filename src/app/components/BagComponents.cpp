/*
 * Registers the component classes whose headers lie in ui/bag, one call for each class.
 * allComponents passes in the table it is filling, and these classes join those that the earlier
 * groups have added. Each include here has its one matching add, in the same order, so a class
 * with a missing line is found by reading the two lists side by side.
 */
#include "app/Components.h"

#include "ui/bag/CraftSlot.h"
#include "ui/bag/ItemDetails.h"
#include "ui/bag/UI_Dictaphone.h"
#include "ui/bag/UI_InventoryMain.h"
#include "ui/bag/UI_PC_CharacterSpecifications.h"
#include "ui/bag/UI_PC_Craft.h"
#include "ui/bag/UI_PC_DictaphoneController.h"
#include "ui/bag/UI_PC_FightingItem.h"
#include "ui/bag/UI_PC_Inventory.h"
#include "ui/bag/UI_PC_InventoryItem.h"
#include "ui/bag/UI_PC_InventoryTrashBasket.h"
#include "ui/bag/UI_PC_Journal.h"
#include "ui/bag/UI_PC_JournalItem.h"
#include "ui/bag/UI_PC_JournalShowcase.h"
#include "ui/bag/UI_PC_Recipe.h"
#include "ui/bag/UI_PC_Recipes.h"
#include "ui/bag/UI_PC_WeaponsChanger.h"

namespace vantor {

void addBagComponents(ComponentTable& table)
{
    table.add<CraftSlot>();
    table.add<ItemDetails>();
    table.add<UI_Dictaphone>();
    table.add<UI_InventoryMain>();
    table.add<UI_PC_CharacterSpecifications>();
    table.add<UI_PC_Craft>();
    table.add<UI_PC_DictaphoneController>();
    table.add<UI_PC_FightingItem>();
    table.add<UI_PC_Inventory>();
    table.add<UI_PC_InventoryItem>();
    table.add<UI_PC_InventoryTrashBasket>();
    table.add<UI_PC_Journal>();
    table.add<UI_PC_JournalItem>();
    table.add<UI_PC_JournalShowcase>();
    // Two classes whose names differ by one letter, each with its own header; neither line repeats
    // the other.
    table.add<UI_PC_Recipe>();
    table.add<UI_PC_Recipes>();
    table.add<UI_PC_WeaponsChanger>();
}

} // namespace vantor
