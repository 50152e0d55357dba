#pragma once

#include "core/catalogs/InventoryItemsConfigsBase.h"
#include "engine/scene/Component.h"

namespace vantor {

class Label;
class Sprite;

/// The panel or pop-up that describes an item. How much it tells depends on the place where it stands.
class ItemDetails final : public Component {
public:
    void show(const ItemConfig& item);
    void hide() { setShown(false); }

    void describe(Fields& fields) override;

private:
    enum class Place { Inventory, RecipeList, CraftSlot, Recipe };

    bool isPopup() const { return place == Place::CraftSlot || place == Place::Recipe; }
    void setShown(bool isShown);
    void hideLines();
    void fitPlateToLines();
    void showWeapon(const ItemConfig& item);
    void showFood(const ItemConfig& item);
    void showValue(std::string_view key, std::string_view value);
    void showDescription(const ItemConfig& item, Color color);

    Place place = Place::Inventory;
    Ref<Label> descriptionItemName;
    Ref<Label> descriptionItemParam;
    Ref<Label> descriptionItemSkills;
    Ref<Label> descriptionDescription;
    // A panel may do without these.
    Ref<GameObject> hint; ///< Stands in its place while it is hidden.
    Ref<Sprite> icon;
    Ref<GameObject> bonus;
    Ref<GameObject> halfDamage;
    Ref<Label> descriptionItemBlow; ///< What a weapon does in his hands, beside the catalog's figures.
};

} // namespace vantor
