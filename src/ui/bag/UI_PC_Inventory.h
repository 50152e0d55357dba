#pragma once

#include "core/catalogs/InventoryItemsConfigsBase.h"
#include "engine/scene/Component.h"
#include "engine/time/Random.h"

namespace vantor {

class ItemDetails;
class UI_PC_InventoryItem;
class UiItem;

/// The bag's page of items: shows them by category, and uses or throws away the one that the player selects.
class UI_PC_Inventory final : public Component {
public:
    void clearItemsList() { inventoryItems.clear(); }
    void onCloseButtonClicked();

    void describe(Fields& fields) override;

    Ref<UI_PC_InventoryItem> selectedItem;
    Random random; ///< Spoiled food and scrapped weapons; a test loads them.

private:
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;

    GameObject& grid() const;
    void clearGrid();
    void layoutItems();
    void fillPool();
    /// Lays out a heading and its items from `y` down, and returns where the next one begins.
    float placeCategory(std::string_view title, std::span<const std::string_view> types, float y);

    void onInventoryItemSelected(Object* sender);
    void select(UI_PC_InventoryItem* view);
    void showItemInfo();

    void onUseAsked(Object* sender);
    void useSelectedItem();
    void useItemHandler(UI_PC_InventoryItem& view);
    void eat(const ItemConfig& food);
    void showPhoto(std::string note);

    bool isTrashAllowed() const;
    void putItemToTrash();

    std::string itemsFilter = "Inventory"; ///< The catalog's `storage` of the items that are shown.
    Ref<ItemDetails> itemInfo;
    Ref<UiItem> trashButton;
    std::vector<Ref<UI_PC_InventoryItem>> inventoryItems; ///< Reused, in order, from one layout to the next.
    ItemConfig currentItemConfig;
};

} // namespace vantor
