#pragma once

#include "core/catalogs/InventoryItemsConfigsBase.h"
#include "engine/scene/Component.h"
#include "engine/time/Random.h"

namespace vantor {

class CraftSlot;
class InvItem;

/// The touch layout's bag and, at home, its craft table, whose slots the player fills by hand.
class Inventory final : public Component {
public:
    void describe(Fields& fields) override;

private:
    void onStart() override;
    void onEnabled() override;
    void onDisabled() override;
    void chooseTab(int category);

    void layoutItems();
    void onItemSelected(Object* sender);
    void select(InvItem* item);
    void useSelectedItem();

    std::vector<CraftSlot*> slots() const;
    std::vector<std::string> preparedItems() const;
    void fillSlot(CraftSlot& slot, std::string_view identity);
    void clearSlots();
    void onSlotClicked(Object* sender);
    void craftItems();
    void showResult(std::string_view identity);

    std::string itemsFilter = "Inventory"; ///< The catalog's "storage" of the items shown.
    std::vector<Ref<GameObject>> taps;
    int currentCategory = 0;
    Ref<InvItem> selectedItem;
    ItemConfig currentItemConfig;
    Random random; ///< Whether spoiled food poisons him.
};

} // namespace vantor
