/*
 * Lays the hero's items out by category in a scrolling grid, and handles selecting, using and
 * throwing away one of them. layoutItems is the centre: it fills a pool of reused views from the
 * inventory, clears the rest of the grid, drops the selection and places the categories one under
 * another. Eating, taking medicine and throwing away change the hero's belongings and then run it
 * again, and so do several events. selectedItem points at a view in that pool, so it holds only
 * until the next layout.
 */
#include "ui/bag/UI_PC_Inventory.h"

#include "core/catalogs/GameItemsDataManager.h"
#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "core/localization/LanguageManager.h"
#include "engine/audio/EventSounds.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/UiItem.h"
#include "hotel/hero/Character.h"
#include "hotel/hero/Meals.h"
#include "ui/bag/ItemDetails.h"
#include "ui/bag/Items.h"
#include "ui/bag/UI_PC_InventoryItem.h"
#include "ui/bag/UI_PC_JournalShowcase.h"

namespace vantor {
namespace {

using namespace Notifications;

struct Category {
    std::string_view title;
    std::array<std::string_view, 3> types;
};

// The order here is the order of the headings on the page, and each category gathers up to three
// types of item.
constexpr std::array categories{
    Category{"Weapons", {"weapon"}},
    Category{"Healthy", {"food", "medical"}},
    Category{"Other", {"others", "special_using", "material"}},
};

constexpr int columns = 9;
constexpr float cellSize = 90;
constexpr Vec3 headingOffset{-20, 25};
constexpr Vec3 firstCellOffset{25, -55};
constexpr float bottomMargin = 10;
constexpr float lengthInView = 372;

/// Where the cell of that index under a heading at `top` stands, row by row.
Vec3 cellPlace(const Vec3& top, int index)
{
    // With nine columns, index 11 is column 2 of row 1: 180 to the right of the first cell and 90
    // below it. Rows are negative because y falls down the page.
    const Vec3 cell{static_cast<float>(index % columns), static_cast<float>(-(index / columns))};
    return top + firstCellOffset + cell * cellSize;
}

bool isInHand(std::string_view identity)
{
    // The local variable hides the function of the same name, so the call has to be qualified.
    const CharacterData& hero = vantor::hero().model();
    return hero.fightingItemFirst() == identity || hero.fightingItemSecond() == identity;
}

} // namespace

void UI_PC_Inventory::onCreated()
{
    trashButton->onClick.add(this, &UI_PC_Inventory::putItemToTrash);
    listen(INVENTORY_ITEM_SELECTED, this, &UI_PC_Inventory::onInventoryItemSelected);
}

void UI_PC_Inventory::onEnabled()
{
    // Each listener added here has its counterpart in onDisabled, so a closed page neither lays
    // itself out nor uses items; one added to this list must be dropped there too.
    listen(USE_INVENTORY_ITEM, this, &UI_PC_Inventory::onUseAsked);
    listen(INVENTORY_CLEAR, this, &UI_PC_Inventory::clearGrid);
    listen(INVENTORY_LAYOUT_ITEMS, this, &UI_PC_Inventory::layoutItems);
    listen(EAT, this, &UI_PC_Inventory::useSelectedItem);
    listen(PUT_WEAPON, this, &UI_PC_Inventory::layoutItems);

    clearItemsList();
    // Posted once the listeners are in place, because this page hears the event itself and is laid
    // out through it.
    post(INVENTORY_LAYOUT_ITEMS, this);
}

void UI_PC_Inventory::onDisabled()
{
    clearGrid();
    post(ClEAR_CRAFT_SLOTS, this);
    post(UNSELECT_CRAFT_RECIPE, this);
    post(HIDE_EAT_PLUS, this);

    stopListening(USE_INVENTORY_ITEM, this, &UI_PC_Inventory::onUseAsked);
    stopListening(INVENTORY_CLEAR, this, &UI_PC_Inventory::clearGrid);
    stopListening(INVENTORY_LAYOUT_ITEMS, this, &UI_PC_Inventory::layoutItems);
    stopListening(EAT, this, &UI_PC_Inventory::useSelectedItem);
    stopListening(PUT_WEAPON, this, &UI_PC_Inventory::layoutItems);
}

void UI_PC_Inventory::onCloseButtonClicked()
{
    post(HIDE_WEAPONS_CHANGER, this);
    post(HIDE_INVENTORY, this);
}

GameObject& UI_PC_Inventory::grid() const
{
    return object().child("ScrollableArea/Content/ITEMS");
}

void UI_PC_Inventory::clearGrid()
{
    for (GameObject* child : grid().children()) {
        const auto* view = child->get<UI_PC_InventoryItem>();
        // Views in the pool are spared for reuse. Headings, empty cells and views no longer in the
        // pool are destroyed, to be made afresh where needed.
        if (!view || std::ranges::count(inventoryItems, view, &Ref<UI_PC_InventoryItem>::get) == 0)
            child->destroy();
    }
}

void UI_PC_Inventory::layoutItems()
{
    post(REFRESH_WEAPONS_CHANGER, this);
    // The pool must be filled before the grid is cleared, since clearGrid goes by the pool to tell
    // which views to keep.
    fillPool();
    clearGrid();
    // The selected view may by now show another item or be gone, so the selection is dropped
    // before anything reads it.
    select(nullptr);
    object().child("empty").setActive(inventoryItems.empty());

    float y = 0;
    for (const Category& category : categories)
        y = placeCategory(category.title, category.types, y);
    // y has run down from 0, so its negative is the height used. At -900, 10 + 900 - 372 leaves
    // 538 to scroll; a page that fits the view gives 0.
    object().child<ScrollArea>("ScrollableArea").setContentLength(std::max(0.f, bottomMargin - y - lengthInView));
    post(UPDATE_CHARACTER_STATS, this);
}

void UI_PC_Inventory::fillPool()
{
    size_t used = 0;
    for (const DbObject& record : hero().model().getInventory()) {
        const std::string identity = record.getDataValue("identity");
        const DbObject* entry = GameItemsDataManager::getI().getDataForItemWithName(identity);
        // An item without a catalogue entry, or kept in another storage than this page's filter,
        // gets no view.
        if (!entry || entry->getDataValue("storage") != itemsFilter)
            continue;
        if (used == inventoryItems.size())
            inventoryItems.emplace_back(
                Scenes::instantiate("UI/ui_pc_inventory_icon", &grid()).require<UI_PC_InventoryItem>());

        // Views are handed out in inventory order, so one from an earlier layout may now stand for
        // another item; everything that depends on the item is set again.
        UI_PC_InventoryItem& view = *inventoryItems[used++];
        view.object().setName(identity);
        view.changeIcon(entry->getDataValue("sprite"));
        view.changeCounter(record.getInt("count"));
        view.object().child("in_hand").setActive(isInHand(identity));
        view.setModel(record);
        view.configurate();
    }
    // Cuts the pool down to the views in use; the objects of the others stay in the grid until
    // clearGrid.
    inventoryItems.resize(used);
}

float UI_PC_Inventory::placeCategory(std::string_view title, std::span<const std::string_view> types, float y)
{
    const Vec3 top{0, y};
    int placed = 0;
    for (UI_PC_InventoryItem* view : inventoryItems) {
        if (std::ranges::count(types, view->currentItemConfig.getDataValue("type")) == 0)
            continue;
        view->object().localPosition = cellPlace(top, placed);
        // The next heading starts one cell below the last item. Ten items from y 0 put the last at
        // -145, so y becomes -235.
        y = view->object().localPosition.y - cellSize;
        ++placed;
    }
    // A category without items gets no heading and returns y unchanged, so it takes no room. With
    // eleven items, cells 11 to 17 are filled with empty ones; with nine, none are needed.
    if (placed > 0) {
        // Empty cells run the last row on to the well's right side.
        for (int cell = placed; cell % columns != 0; ++cell)
            Scenes::instantiate("UI/bag/empty_slot", &grid()).localPosition = cellPlace(top, cell);
        GameObject& heading = Scenes::instantiate("UI/ui_pc_inventory_category_name", &grid(), title);
        heading.localPosition = top + headingOffset;
        heading.child<Label>("text").text = localize(title) + ":";
    }
    return y;
}

void UI_PC_Inventory::onInventoryItemSelected(Object* sender)
{
    select(&senderAs<UI_PC_InventoryItem>(sender));
}

void UI_PC_Inventory::select(UI_PC_InventoryItem* view)
{
    selectedItem = view;
    for (UI_PC_InventoryItem* each : inventoryItems)
        each->setSelected(each == view);
    // Both plus signs go first, and showItemInfo brings back the one that suits the new item.
    post(HIDE_WEAPON_PLUS, this);
    post(HIDE_EAT_PLUS, this);

    if (view) {
        currentItemConfig = view->currentItemConfig;
        showItemInfo();
    } else {
        itemInfo->hide();
    }
    // Settled last, because isTrashAllowed reads the selectedItem and currentItemConfig set above.
    trashButton->object().setActive(isTrashAllowed());
}

void UI_PC_Inventory::showItemInfo()
{
    itemInfo->show(currentItemConfig);
    const std::string type = currentItemConfig.getDataValue("type");
    if (type == "weapon")
        post(SHOW_WEAPON_PLUS, this);
    // Anything with a photo note counts as usable whatever its type, to match useItemHandler.
    if (type == "food" || type == "medical" || !Items::photoNoteOf(currentItemConfig.getDataValue("name")).empty())
        post(SHOW_EAT_PLUS, this);
}

void UI_PC_Inventory::onUseAsked(Object* sender)
{
    // Here the sender is the item's object, while for INVENTORY_ITEM_SELECTED it is the view
    // itself, so the two are unpacked differently.
    useItemHandler(senderAs<GameObject>(sender).require<UI_PC_InventoryItem>());
}

void UI_PC_Inventory::useSelectedItem()
{
    if (selectedItem)
        useItemHandler(*selectedItem);
}

void UI_PC_Inventory::useItemHandler(UI_PC_InventoryItem& view)
{
    currentItemConfig = view.currentItemConfig;
    const std::string identity = currentItemConfig.getDataValue("name");
    // Photographs are tried before the type is looked at, and return without a layout, since
    // looking at one uses nothing up and closes the bag.
    if (std::string note = Items::photoNoteOf(identity); !note.empty()) {
        showPhoto(std::move(note));
        return;
    }

    const std::string type = currentItemConfig.getDataValue("type");
    if (type == "food")
        eat(currentItemConfig);
    else if (type == "medical")
        Meals::takeMedicine(identity);
    // The layout may give the view to another item or destroy it, so the view must not be read
    // after this call.
    layoutItems();
}

void UI_PC_Inventory::eat(const ItemConfig& food)
{
    Meals::eat(food, random);
}

void UI_PC_Inventory::showPhoto(std::string note)
{
    UI_PC_JournalShowcase& reader = UI_PC_JournalShowcase::inScene();
    reader.nameContent = std::move(note);
    reader.isShowByJournal = false;
    reader.toOpenInventoryOnClose = true;
    post(HIDE_INVENTORY, this);
    post(HIDE_WEAPONS_CHANGER, this);
    post(UI_SHOW_JOURNAL_SHOWCASE, this);
}

bool UI_PC_Inventory::isTrashAllowed() const
{
    return selectedItem && Meals::mayThrowAway(currentItemConfig);
}

void UI_PC_Inventory::putItemToTrash()
{
    // Tested again at the click, as the button's visibility was settled back when the item was
    // selected.
    if (!isTrashAllowed())
        return;
    Meals::throwAway(currentItemConfig, random);
    layoutItems();
    object().require<EventSounds>().send("trash");
}

void UI_PC_Inventory::describe(Fields& fields)
{
    fields("itemsFilter", itemsFilter);
    fields("itemInfo", itemInfo);
    fields("trashButton", trashButton);
}

} // namespace vantor
