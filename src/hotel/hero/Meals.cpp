/*
 * Applies what eating, medicine and throwing away do beyond the hero's own stats, then or before
 * that passing the item to the hero. The functions keep no state: they read the item's config,
 * change the hero and the database, and take their dice from the caller. Whoever calls throwAway()
 * has to ask mayThrowAway() first, as it does not ask itself.
 */
#include "hotel/hero/Meals.h"

#include "core/db/DbManager.h"
#include "core/services/AchievementsManager.h"
#include "hotel/hero/Character.h"
#include "hotel/hero/Perks.h"

#include <algorithm>

namespace vantor::Meals {
namespace {

constexpr auto fromAnimals
    = std::to_array<std::string_view>({"boiled_egg", "army_food", "bread_with_butter", "bread_with_cheese", "burger",
        "butter", "cheese", "coctail", "coffee_with_milk", "egg", "egg_nog", "feeder_stuff", "fish", "fish_n_chips",
        "food_for_animals", "fried_fish", "fried_meat", "joulien", "meat", "meat_soup", "milk", "milk_shake",
        "overdue_meat", "overdue_milk", "pancakes", "pie_1", "pie_2", "pie_3", "preserves", "ragout", "sushi", "taco"});

} // namespace

bool isSpoiled(const ItemConfig& item)
{
    return item.getDataValue("type") == "food" && item.getDataValue("name").find("overdue") != std::string::npos;
}

bool isFromAnimal(std::string_view identity)
{
    return std::ranges::count(fromAnimals, identity) > 0;
}

void eat(const ItemConfig& food, Random& dice)
{
    constexpr int drawBound = 101;
    const std::string identity = food.getDataValue("name");
    // The order matters for the dice: they are drawn only for spoiled food without an iron
    // stomach, so other meals use up no draw.
    const bool isPoison = isSpoiled(food) && !Perks::has(Perks::ironStomach) && dice.next(drawBound) < poisonChance;
    if (isPoison)
        unlockAchievement(Achievement::SpoiledFoodSickness);
    // Only ever lowers the flag; no meal here raises it again.
    if (isFromAnimal(identity))
        db().require("achievement_vars", "name", "vegan_flag").saveValue("value", false);
    hero().eat(identity, isPoison);
}

void takeMedicine(std::string_view identity)
{
    hero().useMedical(identity);
    if (identity == "antidote") {
        unlockAchievement(Achievement::AntidoteTaken);
        hero().model().setIsPoison(false);
    }
}

bool mayThrowAway(const ItemConfig& item)
{
    return item.getDataValue("type") == "weapon" || isSpoiled(item);
}

void throwAway(const ItemConfig& item, Random& dice)
{
    CharacterData& data = hero().model();
    // Spoiled food skips this and leaves nothing behind.
    if (item.getDataValue("type") == "weapon")
        data.addInventoryItem(dice.pick(trashMaterials));
    data.removeInventoryItem(item.getDataValue("name"));
}

} // namespace vantor::Meals
