#pragma once

#include "core/catalogs/InventoryItemsConfigsBase.h"
#include "engine/scene/Component.h"

namespace vantor {

class ItemDetails;
class Label;
class Sprite;

/// One ingredient of the chosen recipe. Holding it down tells what the item is.
class CraftSlot final : public Component {
public:
    /// "" when the slot is empty or its ingredient is missing.
    const std::string& selectedIdentity() const { return identity; }
    void setSelectedIdentity(std::string_view item);
    void setAsNotAvailableIdentity(std::string_view item);
    void clear();

    void describe(Fields& fields) override;

    bool isUnavailable = false;

private:
    void onCreated() override;
    void onDisabled() override;
    void showItem(std::string_view item);
    void showItemInfo();

    Ref<Sprite> icon;
    Ref<GameObject> warning;
    Ref<Label> caption;
    Ref<ItemDetails> itemInfo;
    std::string identity;
    ItemConfig currentItemConfig;
};

} // namespace vantor
