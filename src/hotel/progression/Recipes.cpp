/*
 * Compares recipe records with loose items and with the bag. gather reads the identities that a
 * recipe wants and takes each from a Stock, a temporary tally of the inventory, so the records
 * themselves are not changed. isAffordable judges the list that gather returns, while holdsAll
 * takes exact identities from a tally of its own. matches leaves the bag out and compares
 * identities after fruits and vegetables have been turned into their group names.
 */
#include "hotel/progression/Recipes.h"

#include "core/db/DbManager.h"
#include "hotel/progression/VipUpgradesManager.h"

#include <span>

namespace vantor::Recipes {
namespace {

constexpr int mostIngredients = 4;

constexpr auto vegetables = std::to_array<std::string_view>(
    {"v1_bolgar_pepper", "v1_brussels_cabbage", "v1_corn", "v1_garlic", "v1_onion", "v1_pepper"});
constexpr auto fruits = std::to_array<std::string_view>({"f1_apple", "f1_banana", "f1_cherry", "f1_melon", "f1_orange",
    "f1_qiwi", "f1_strawberry", "f1_watermelon", "f1_pear"});

/// An ingredient that any of its members will do for.
struct Group {
    std::string_view name;
    std::string_view memberMark;
    std::span<const std::string_view> members; ///< In the order they are used up.
};

constexpr std::array groups{Group{"any_fruit", "f1", fruits}, Group{"any_veg", "v1", vegetables}};

/// A tally of the bag, to take units from without touching the bag itself.
class Stock {
public:
    explicit Stock(const std::vector<DbObject>& inventory)
    {
        for (const DbObject& record : inventory)
            counts[record.getDataValue("identity")] += record.getInt("count");
    }

    // The count drops even when the take fails, and below zero it still reads as none left. With
    // two units of f1_apple, three calls return true, true and false.
    bool take(std::string_view identity) { return counts[std::string(identity)]-- > 0; }

private:
    std::map<std::string, int> counts;
};

std::vector<std::string> wantedBy(const DbObject& recipe)
{
    std::vector<std::string> wanted;
    for (int number = 1; number <= mostIngredients; ++number) {
        std::string identity = recipe.getDataValue(fmt::format("identity_{}", number));
        // The first empty field ends the list, so ingredients must be numbered from 1 without a
        // gap.
        if (identity.empty())
            break;
        wanted.push_back(std::move(identity));
    }
    return wanted;
}

Ingredient takeFrom(Stock& stock, const std::string& wanted)
{
    const auto group = std::ranges::find(groups, wanted, &Group::name);
    if (group == groups.end())
        return {wanted, stock.take(wanted)};
    // With one f1_banana and one f1_pear in the bag, a first any_fruit takes the banana and a
    // second the pear.
    for (const std::string_view member : group->members) {
        if (stock.take(member))
            return {std::string(member), true};
    }
    return {wanted, false};
}

std::string asIngredient(const std::string& item)
{
    for (const Group& group : groups) {
        if (item.find(group.memberMark) != std::string::npos)
            return std::string(group.name);
    }
    return item;
}

} // namespace

std::vector<Ingredient> gather(const DbObject& recipe, const std::vector<DbObject>& inventory)
{
    Stock stock(inventory);
    std::vector<Ingredient> ingredients;
    for (const std::string& wanted : wantedBy(recipe))
        ingredients.push_back(takeFrom(stock, wanted));
    return ingredients;
}

bool isAffordable(const DbObject& recipe, const std::vector<DbObject>& inventory)
{
    const std::vector<Ingredient> ingredients = gather(recipe, inventory);
    // all_of is true for an empty list, so a recipe that names no ingredients has to be ruled out
    // separately.
    return !ingredients.empty() && std::ranges::all_of(ingredients, &Ingredient::isHeld);
}

bool holdsAll(const std::vector<std::string>& items, const std::vector<DbObject>& inventory)
{
    Stock stock(inventory);
    return std::ranges::all_of(items, [&stock](const std::string& item) { return stock.take(item); });
}

bool matches(const DbObject& recipe, std::vector<std::string> items)
{
    // After this, f1_apple and v1_corn fit a recipe that asks for any_veg and any_fruit.
    std::ranges::transform(items, items.begin(), asIngredient);
    return !items.empty() && std::ranges::is_permutation(items, wantedBy(recipe));
}

bool isUnlocked(const DbObject& recipe)
{
    return VipUpgradesManager::getI().isCanCraftThisRecipe(
        recipe.getDataValue("result_identity"), db().first("home_progress"));
}

} // namespace vantor::Recipes
