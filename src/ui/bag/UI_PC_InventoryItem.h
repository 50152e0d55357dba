#pragma once

#include "core/catalogs/InventoryItemsConfigsBase.h"
#include "engine/scene/Component.h"

namespace vantor {

class Label;
class Sprite;

/// One icon of the inventory's grid. A click selects it, and another soon after uses the item.
class UI_PC_InventoryItem final : public Component {
public:
    const DbObject& model() const { return record; }
    void setModel(DbObject inventoryRecord) { record = std::move(inventoryRecord); }
    void configurate();
    void changeIcon(std::string_view spriteName);
    void changeCounter(int count);
    void setSelected(bool isSelected);

    void describe(Fields& fields) override;

    ItemConfig currentItemConfig;
    bool isInventoryItem = true; ///< Whether it announces that it was selected.

private:
    void onMouseUp();

    DbObject record;
    Ref<GameObject> selected;
    Ref<Sprite> icon;
    Ref<Label> counter;
    std::int64_t lastClickTime = 0; ///< In whole seconds.
};

} // namespace vantor
