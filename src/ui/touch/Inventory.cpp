/*
 * Lays the hero's inventory out as a grid, and lets him use the chosen cell's item or put it into
 * a craft slot. Clicks arrive as notifications, which are heard only between onEnabled() and
 * onDisabled(). The slots themselves are the record of what is laid out for crafting, and
 * layoutItems() subtracts their contents from the counts. So whatever changes a slot or the
 * inventory has to be followed by layoutItems(), which also restores the selection where it can.
 */
#include "ui/touch/Inventory.h"

#include "core/catalogs/GameItemsDataManager.h"
#include "core/events/NotificationCenter.h"
#include "engine/audio/EventSounds.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/UiItem.h"
#include "hotel/building/Places.h"
#include "hotel/hero/Character.h"
#include "hotel/hero/Meals.h"
#include "hotel/hero/Talker.h"
#include "hotel/progression/Crafting.h"
#include "ui/bag/CraftSlot.h"
#include "ui/bag/Items.h"
#include "ui/touch/InvItem.h"

namespace vantor {

using namespace Notifications;

namespace {

constexpr int columns = 5;
constexpr Vec2 firstCell{55, -55};
constexpr Vec2 cellPitch{107, 110};

std::string parameterOf(const ItemConfig& item)
{
    const std::string type = item.getDataValue("type");
    if (type == "weapon")
        return fmt::format("damage: {} - {}\n{}", item.getDataValue("damage_min"), item.getDataValue("damage_max"),
            Items::blowLine(item.getDataValue("name")));
    if (type == "food")
        return "energy: " + item.getDataValue("energy");
    // Another type gives an empty text, which overwrites that of the item shown before.
    return type == "medical" ? "health: " + item.getDataValue("health") : "";
}

const DbObject& catalogRecord(std::string_view identity)
{
    return GameItemsDataManager::getI().require(identity);
}

} // namespace

void Inventory::describe(Fields& fields)
{
    fields("itemsFilter", itemsFilter);
    fields("taps", taps);
}

void Inventory::onStart()
{
    object().moveTo(Scenes::require("modal_center_anchor").position().xy());
    object().child("CloseInvButton").moveTo(Scenes::require("close_button_anchor").position().xy());
    int category = 0;
    // Each lambda copies the counter as it is made: the first tab keeps 0 and the second 1, though
    // `category` counts on.
    for (const auto& tab : taps)
        tab->require<UiItem>().onDown.add(this, [this, index = category++] { chooseTab(index); });
    chooseTab(currentCategory);
}

void Inventory::onEnabled()
{
    listen(INVENTORY_ITEM_SELECTED, this, &Inventory::onItemSelected);
    listen(USE_INVENTORY_ITEM, this, &Inventory::useSelectedItem);
    listen(CRAFT_SLOT_CLICKED, this, &Inventory::onSlotClicked);
    listen(CRAFT_ITEMS, this, &Inventory::craftItems);

    // Slots first, since layoutItems() subtracts what they hold; and the selection is dropped
    // before it too, or it would choose the last visit's item again.
    clearSlots();
    showResult("");
    select(nullptr);
    layoutItems();
    object().child("craft").setActive(hero().model().floorName() == homeName);
    hero().talker->stop();
}

// Mirrors onEnabled(): a notification added there needs its counterpart here.
void Inventory::onDisabled()
{
    stopListening(INVENTORY_ITEM_SELECTED, this, &Inventory::onItemSelected);
    stopListening(USE_INVENTORY_ITEM, this, &Inventory::useSelectedItem);
    stopListening(CRAFT_SLOT_CLICKED, this, &Inventory::onSlotClicked);
    stopListening(CRAFT_ITEMS, this, &Inventory::craftItems);
}

void Inventory::chooseTab(int category)
{
    currentCategory = category;
    for (const auto& tab : taps)
        tab->require<Sprite>().setSprite(tab == taps.at(category) ? "Active_tap" : "Passive_tap");
}

// Rebuilds all the cells. The choice is remembered by identity, because the cells are destroyed;
// it comes back only if that item still gets a cell.
void Inventory::layoutItems()
{
    const std::string chosen = selectedItem ? selectedItem->identity() : "";
    // Must come before the cells go, as it takes the highlight off the old one.
    select(nullptr);
    GameObject& grid = object().child("list/items");
    for (GameObject* cell : grid.children()) {
        cell->setActive(false);
        cell->destroy();
    }

    const std::vector<std::string> prepared = preparedItems();
    int shown = 0;
    for (const DbObject& record : hero().model().getInventory()) {
        const std::string identity = record.getDataValue("identity");
        // Of three held with two in the slots, one is shown; a sole item that lies in a slot
        // leaves 0 and gets no cell.
        const int count = record.getInt("count") - static_cast<int>(std::ranges::count(prepared, identity));
        if (count < 1 || catalogRecord(identity).getDataValue("storage") != itemsFilter)
            continue;
        // The eighth cell has `shown` 7, so row 1 and column 2, which puts it at x = 55 + 214 =
        // 269 and y = -55 - 110 = -165.
        const auto [row, column] = std::div(shown++, columns);
        auto& cell = Scenes::instantiate("InvItem", &grid, identity).require<InvItem>();
        cell.object().localPosition = {firstCell.x + cellPitch.x * static_cast<float>(column),
            firstCell.y - cellPitch.y * static_cast<float>(row), -1};
        cell.configurate(record, count);
        if (identity == chosen)
            select(&cell);
    }
    // Rounds up: 11 cells make 15 / 5 = 3 rows and a length of 330, while none make 4 / 5 = 0.
    const int rows = (shown + columns - 1) / columns;
    object().child<ScrollArea>("list").setContentLength(cellPitch.y * static_cast<float>(rows));
}

void Inventory::onItemSelected(Object* sender)
{
    select(&senderAs<GameObject>(sender).require<InvItem>());
}

// Null deselects and hides the panel but leaves currentItemConfig as it was, so that may be relied
// on only while selectedItem is set.
void Inventory::select(InvItem* item)
{
    if (selectedItem)
        selectedItem->setSelected(false);
    selectedItem = item;
    GameObject& info = object().child("ItemInfo/info_content");
    info.setActive(item != nullptr);
    if (!item)
        return;

    item->setSelected(true);
    currentItemConfig = Items::configOf(item->identity());
    info.child<Label>("name_txt").text = Items::nameOf(currentItemConfig);
    info.child<Label>("item_param").text = parameterOf(currentItemConfig);
    info.child<Sprite>("icon").setSprite(item->identity());
    info.child("UseButton").setActive(catalogRecord(item->identity()).getBool("canUse"));
}

void Inventory::useSelectedItem()
{
    if (!selectedItem)
        return;
    // The same rules as the desktop's bag, which also play the hero's sounds.
    const std::string type = currentItemConfig.getDataValue("type");
    if (type == "weapon")
        hero().weaponChangedByInventory(currentItemConfig);
    else if (type == "food")
        Meals::eat(currentItemConfig, random);
    else if (type == "medical")
        Meals::takeMedicine(selectedItem->identity());
    // Using an item can change what is held, so the counts are read again; the same item stays
    // chosen while any is left to show.
    layoutItems();
    post(UPDATE_CHARACTER_STATS, this);
}

std::vector<CraftSlot*> Inventory::slots() const
{
    std::vector<CraftSlot*> found;
    for (const GameObject* slot : object().child("craft/slots").children())
        found.push_back(&slot->require<CraftSlot>());
    return found;
}

// An item that lies in two slots is listed twice, which the count in layoutItems() depends on.
std::vector<std::string> Inventory::preparedItems() const
{
    std::vector<std::string> items;
    for (const CraftSlot* slot : slots()) {
        if (!slot->selectedIdentity().empty())
            items.push_back(slot->selectedIdentity());
    }
    return items;
}

void Inventory::fillSlot(CraftSlot& slot, std::string_view identity)
{
    slot.setSelectedIdentity(identity);
    slot.object().child("number").setActive(identity.empty());
}

void Inventory::clearSlots()
{
    for (CraftSlot* slot : slots())
        fillSlot(*slot, "");
}

// With nothing selected, a click empties the slot. Once the last copy of an item is placed,
// layoutItems() finds none to show and drops the selection, so the next click cannot place a copy
// that he does not have.
void Inventory::onSlotClicked(Object* sender)
{
    fillSlot(senderAs<CraftSlot>(sender), selectedItem ? selectedItem->identity() : "");
    showResult("");
    layoutItems();
}

void Inventory::craftItems()
{
    const Crafting::Made made = Crafting::craft(preparedItems());
    object().require<EventSounds>().send(made.refusal == Crafting::Refusal::None ? "craft_succesful" : "craft_fail");
    // A refusal leaves the slots as they were, so the player can change one ingredient and try
    // again.
    if (made.refusal != Crafting::Refusal::None)
        return;

    const CharacterData& body = hero().model();
    const std::string result = made.category == "upgrades" ? "" : made.result;
    // The weapon in his hand may have been among the ingredients; he then falls back to bare
    // hands.
    if (!body.holds(body.currentWeapon()))
        hero().weaponChangedByInventory(Items::configOf(bareHands));
    // Before the layout, or ingredients already gone from the inventory would be subtracted a
    // second time.
    clearSlots();
    showResult(result);
    layoutItems();
}

void Inventory::showResult(std::string_view identity)
{
    object().child<Sprite>("craft/result/icon").setSprite(identity);
}

} // namespace vantor
