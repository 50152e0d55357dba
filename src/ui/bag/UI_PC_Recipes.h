#pragma once

#include <tuple>

#include "core/db/DbObject.h"
#include "engine/scene/Component.h"

namespace vantor {

class ItemDetails;
class Label;
class UI_PC_Recipe;
class UiItem;

/// The known recipes of one category. The tabs are the children of "categories", each named like its category.
class UI_PC_Recipes final : public Component {
public:
    void describe(Fields& fields) override;

    std::optional<DbObject> selectedRecipe;

private:
    void onCreated() override;
    void onHomeRefreshed();
    void onTabPressed(UiItem& tab);

    void layout();
    void refreshTabs();
    /// What a card shows: its recipe's result, whether it is unknown and whether it can be made, and an upgrade's step.
    using CardLook = std::tuple<std::string, bool, bool, int>;
    static CardLook lookOf(const DbObject& recipe, bool isUnknown, bool isAvailable);
    void place(const DbObject& recipe, bool isUnknown, bool isAvailable);
    void setScrollLength();
    void choose(UI_PC_Recipe& card);
    void deselect();

    Ref<GameObject> itemsContainer;
    Ref<ItemDetails> itemInfo;
    Ref<Label> title;
    std::string currentCategory = "weapons";
    std::vector<Ref<UI_PC_Recipe>> currentRecipesList;
    /// Of the cards laid out last, in the category that they were laid out for.
    std::vector<CardLook> laidOut;
    std::string laidOutCategory;
};

} // namespace vantor
