/*
 * Lists the known recipes of the current category as a grid of cards and keeps track of the
 * selected one. Notifications and tab presses lead to `layout`, which drops the selection, sorts
 * the recipes into unlocked and locked, and compares their looks with the last ones before it
 * replaces any card. `currentRecipesList`, `laidOut` and `laidOutCategory` describe one layout and
 * must change together. The scroll length depends on the cards placed, so it is set separately,
 * after a tab press or on its own notification.
 */
#include "ui/bag/UI_PC_Recipes.h"

#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "core/localization/LanguageManager.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/UiItem.h"
#include "hotel/effects/UI_PC_ClickZone.h"
#include "hotel/hero/Character.h"
#include "hotel/progression/Recipes.h"
#include "hotel/progression/VipUpgradesManager.h"
#include "ui/bag/ItemDetails.h"
#include "ui/bag/Items.h"
#include "ui/bag/UI_PC_Recipe.h"

namespace vantor {
namespace {

using namespace Notifications;

constexpr size_t columns = 3;
constexpr Vec2 cellSize{123, 100};
constexpr float bottomMargin = 11;

} // namespace

void UI_PC_Recipes::onCreated()
{
    listen(UNSELECT_CRAFT_RECIPE, this, &UI_PC_Recipes::deselect);
    listen(INVENTORY_LAYOUT_ITEMS, this, &UI_PC_Recipes::layout);
    listen(LAYOUT_CRAFT_RECIPES, this, &UI_PC_Recipes::layout);
    listen(REFRESH_HOME, this, &UI_PC_Recipes::onHomeRefreshed);
    listen(LAYOUT_CRAFT_RECIPES_SCROLL, this, &UI_PC_Recipes::setScrollLength);
    for (const GameObject* tab : object().child("categories").children())
        tab->require<UiItem>().onDown.add(this, &UI_PC_Recipes::onTabPressed);
    layout();
}

void UI_PC_Recipes::onHomeRefreshed()
{
    // The notification can come while the page is hidden, and then the cards are left as they are.
    if (object().isActiveInScene())
        layout();
}

void UI_PC_Recipes::onTabPressed(UiItem& tab)
{
    // Pressing the open tab again keeps the craft slots and the selection.
    if (tab.name() == currentCategory)
        return;
    post(ClEAR_CRAFT_SLOTS, this);
    currentCategory = tab.name();
    layout();
    // Has to follow `layout`, because the length is worked out from the number of cards in the
    // list.
    setScrollLength();
    object().child<ScrollArea>("ScrollableArea").scrollTo(0);
}

// Opening the bag asks for this several times over, so the cards are made again only when one would look different.
void UI_PC_Recipes::layout()
{
    // Done before the comparison, so the selection is lost even when the cards turn out to be
    // unchanged.
    deselect();
    refreshTabs();

    const std::vector<DbObject> inventory = hero().model().getInventory();
    std::vector<std::tuple<DbObject, bool, bool>> cards;
    std::vector<DbObject> locked;
    for (DbObject& recipe : hero().model().getRecipes()) {
        // Just the exact text "False" hides a recipe here; any other value, even an empty one,
        // counts as known.
        if (recipe.getDataValue("is_known") == "False" || recipe.getDataValue("category") != currentCategory)
            continue;
        if (Recipes::isUnlocked(recipe)) {
            // Worked out first, because the next line moves the recipe away.
            const bool isAffordable = Recipes::isAffordable(recipe, inventory);
            cards.emplace_back(std::move(recipe), false, isAffordable);
        } else {
            locked.push_back(std::move(recipe));
        }
    }
    // Locked recipes come after all the unlocked ones. They are passed as available so that the
    // card is not greyed as well.
    for (DbObject& recipe : locked)
        cards.emplace_back(std::move(recipe), true, true);

    std::vector<CardLook> looks;
    for (const auto& [recipe, isUnknown, isAvailable] : cards)
        looks.push_back(lookOf(recipe, isUnknown, isAvailable));
    const bool isAsLaidOut = laidOutCategory == currentCategory && looks == laidOut
        && std::ranges::all_of(currentRecipesList, [](const Ref<UI_PC_Recipe>& card) { return card.get(); });
    if (isAsLaidOut)
        return;

    // The list is emptied before the new cards are made, since `place` takes each position from
    // its size.
    for (UI_PC_Recipe* card : std::exchange(currentRecipesList, {})) {
        if (card)
            card->object().destroy();
    }
    for (const auto& [recipe, isUnknown, isAvailable] : cards)
        place(recipe, isUnknown, isAvailable);
    // This also holds the looks of upgrades that `place` left out, so it can be longer than
    // `currentRecipesList`. Comparing looks with looks keeps such an upgrade from forcing a new
    // layout each time.
    laidOut = std::move(looks);
    laidOutCategory = currentCategory;
}

UI_PC_Recipes::CardLook UI_PC_Recipes::lookOf(const DbObject& recipe, bool isUnknown, bool isAvailable)
{
    const std::string result = recipe.getDataValue("result_identity");
    // An upgrade's card shows its level, so a new level must count as a different look. Other
    // categories keep 0.
    int upgradeStep = 0;
    if (recipe.getDataValue("category") == "upgrades") {
        const VipUpgradesManager& upgrades = VipUpgradesManager::getI();
        upgradeStep = upgrades.getNextLevelByUpgradeName(upgrades.getUpgradeNameByRecipeIdentity(result));
    }
    return {result, isUnknown, isAvailable, upgradeStep};
}

void UI_PC_Recipes::refreshTabs()
{
    title->text = localize("recipes: " + currentCategory);
    for (const GameObject* tab : object().child("categories").children()) {
        const bool isCurrent = tab->name() == currentCategory;
        tab->child("active").setActive(isCurrent);
        tab->require<UI_PC_ClickZone>().cursorState = isCurrent ? "arrow" : "hand";
    }
}

void UI_PC_Recipes::place(const DbObject& recipe, bool isUnknown, bool isAvailable)
{
    GameObject& made = Scenes::instantiate(currentCategory == "upgrades" ? "UI/ui_pc_recipe_vip" : "UI/ui_pc_recipe",
        itemsContainer, recipe.getDataValue("result_identity"));
    auto& card = made.require<UI_PC_Recipe>();
    // An upgrade with no level left is not added to the list, so the next card takes its cell and
    // no gap remains.
    if (card.configurate(recipe, isUnknown, isAvailable)) {
        made.destroy();
        return;
    }
    // The cards already in the list give the cell: with 4 there, the fifth goes to column 1, row
    // 1, at (123, -100).
    const size_t column = currentRecipesList.size() % columns;
    const size_t row = currentRecipesList.size() / columns;
    made.localPosition = {static_cast<float>(column) * cellSize.x, -static_cast<float>(row) * cellSize.y};
    card.onUp_evnt.add(this, &UI_PC_Recipes::choose);
    currentRecipesList.emplace_back(card);
}

void UI_PC_Recipes::setScrollLength()
{
    auto& area = object().child<ScrollArea>("ScrollableArea");
    // Rounds up, so that a row that is partly filled counts: 7 cards take 3 rows, which gives a
    // length of 311. The result is never less than the visible length.
    const size_t rows = (currentRecipesList.size() + columns - 1) / columns;
    area.setContentLength(std::max(area.visibleLength, static_cast<float>(rows) * cellSize.y + bottomMargin));
}

void UI_PC_Recipes::choose(UI_PC_Recipe& card)
{
    // Must come first: it unmarks the earlier card, but it also clears the recipe and hides the
    // details that are set below.
    deselect();
    card.setSelected(true);
    selectedRecipe = card.getData();
    itemInfo->show(Items::configOf(selectedRecipe->getDataValue("result_identity")));
    // Posted last, so that listeners find the selected recipe already in place.
    post(CRAFT_RECIPE_CLICKED, this);
}

void UI_PC_Recipes::deselect()
{
    selectedRecipe.reset();
    itemInfo->hide();
    for (UI_PC_Recipe* card : currentRecipesList)
        card->setSelected(false);
}

void UI_PC_Recipes::describe(Fields& fields)
{
    fields("itemsContainer", itemsContainer);
    fields("itemInfo", itemInfo);
    fields("title", title);
}

} // namespace vantor
