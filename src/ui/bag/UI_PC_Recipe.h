#pragma once

#include "core/catalogs/InventoryItemsConfigsBase.h"
#include "engine/scene/Component.h"

namespace vantor {

class ItemDetails;
class Label;
class Sprite;

/// One card of the recipe list. Resting the pointer on it opens a pop-up about the result.
class UI_PC_Recipe final : public Component {
public:
    /// True when the card is not to be shown: it is for an upgrade that has no level left.
    bool configurate(DbObject recipe, bool isUnknown, bool isAvailable);
    const DbObject& getData() const { return data; }
    void setSelected(bool isSelected) { selected->setActive(isSelected); }
    void showItemInfo();
    void hideItemInfo();

    void describe(Fields& fields) override;

    Event<UI_PC_Recipe&> onUp_evnt;

private:
    void onCreated() override;
    void onDisabled() override { hideItemInfo(); }
    bool showUpgradeLevel();
    void showAsUnknown();
    void keepInList(GameObject& popup) const;

    Ref<Sprite> icon;
    Ref<Label> caption;
    Ref<GameObject> selected;
    Ref<Sprite> vipIndicator;
    Ref<ItemDetails> openPopup;
    DbObject data;
    ItemConfig currentItemConfig;
};

} // namespace vantor
