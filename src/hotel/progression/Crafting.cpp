/*
 * Turns the items laid out for crafting into a result in two steps: plan() reads the hero's bag
 * and recipes and names a recipe or a refusal, and craft() runs that plan again before it changes
 * the bag, the home upgrades and the achievements. A plan made earlier therefore binds nothing,
 * since craft() judges the bag as it is at that moment.
 */
#include "hotel/progression/Crafting.h"

#include "core/db/DbManager.h"
#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "core/services/AchievementsManager.h"
#include "hotel/building/Places.h"
#include "hotel/hero/Character.h"
#include "hotel/progression/Recipes.h"
#include "hotel/progression/VipUpgradesManager.h"

namespace vantor::Crafting {
namespace {

constexpr std::string_view upgrades = "upgrades";

void grantAchievements(std::string_view category, std::string_view result)
{
    constexpr int kitsForMedic = 3;

    if (category == "weapons")
        unlockAchievement(Achievement::WeaponCrafted);
    if (category == "food" && db().first("home_progress").getDataValue("kitchen") == "4")
        unlockAchievement(Achievement::DishWithBestKitchen);
    // The result is compared first, so the counter goes up for normal_med alone.
    if (result == "normal_med" && AchievementsManager::getI().countUp("laborant_count") >= kitsForMedic)
        unlockAchievement(Achievement::ThreeFirstAidKitsCrafted);
}

} // namespace

Plan plan(const std::vector<std::string>& items)
{
    CharacterData& data = hero().model();
    if (items.empty())
        return {.refusal = Refusal::NothingLaidOut};
    if (!Recipes::holdsAll(items, data.getInventory()))
        return {.refusal = Refusal::NotInBag};
    // The first recipe that they match and the penthouse allows; one for home only stops the search away from it.
    for (const DbObject& recipe : data.getRecipes()) {
        if (!Recipes::matches(recipe, items))
            continue;
        // Comes before the isUnlocked test, so away from home even a locked home recipe ends the
        // search with NeedsPenthouse.
        if (recipe.getBool("need_home") && data.floorName() != homeName)
            return {.refusal = Refusal::NeedsPenthouse, .recipe = recipe};
        if (!Recipes::isUnlocked(recipe))
            continue;
        // A match without a result ends the search as well; later recipes are not tried.
        if (recipe.getDataValue("result_identity").empty())
            return {.refusal = Refusal::NoRecipe};
        return {.recipe = recipe};
    }
    return {.refusal = Refusal::NoRecipe};
}

Made craft(const std::vector<std::string>& items)
{
    const Plan planned = plan(items);
    if (planned.refusal != Refusal::None)
        return {.refusal = planned.refusal};

    CharacterData& data = hero().model();
    // plan() returns Refusal::None only together with a recipe, so the optional can be read here
    // without a check.
    Made made{.result = planned.recipe->getDataValue("result_identity"),
        .category = planned.recipe->getDataValue("category")};
    if (made.category == upgrades) {
        VipUpgradesManager::getI().crafted(made.result);
        post(Notifications::REFRESH_HOME);
    } else {
        data.addInventoryItem(made.result);
        grantAchievements(made.category, made.result);
    }
    // Goes by entries, not kinds: an item laid out twice is removed twice.
    for (const std::string& item : items)
        data.removeInventoryItem(item);
    return made;
}

} // namespace vantor::Crafting
