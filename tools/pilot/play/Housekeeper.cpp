/*
 * Decides what the hero should do with his bag next, and has Hands carry it out. Each chore reads
 * the hero's model and Sight afresh, and returns true once it has acted, so one call of doChore
 * does at most one thing and a caller repeats it until it answers false. The choices rest on
 * goodOf, which puts food and health on one scale, and on Sight::damageWith for weapons. Nothing
 * is remembered between calls.
 */
#include "pilot/play/Housekeeper.h"

#include "hotel/building/Places.h"
#include "hotel/hero/Character.h"
#include "hotel/hero/Meals.h"
#include "hotel/hero/Perks.h"
#include "hotel/progression/Recipes.h"
#include "hotel/progression/VipUpgradesManager.h"
#include "pilot/play/Sight.h"

namespace vantor {
namespace {

// He puts off eating, since most things are worth more once he has found what to cook them with.
constexpr float peckishBelow = 20;
constexpr float starvingBelow = 3;
constexpr float healthToRiskBadFood = 20;
// With a maximum of 100, he counts as hurt below 70, and as badly hurt below half of that, 35.
constexpr float hurtBelowShare = 0.7f;

struct Skill {
    std::string_view name;
    float liking;
};
// A higher liking draws more points, as spendPoint divides the level by it.
constexpr std::array<Skill, 4> skills{{{"strength", 1.3f}, {"dexterity", 1.1f}, {"speed", 0.9f}, {"accuracy", 0.8f}}};

std::string nameOf(const ItemConfig& item)
{
    return item.getDataValue("name");
}

/// The food or health that it gives.
float goodOf(const ItemConfig& item)
{
    const std::string type = item.getDataValue("type");
    return type == "food" ? item.getFloat("energy") : type == "medical" ? item.getFloat("health") : 0;
}

// Bare hands are the starting point, so a weapon that does no more damage than they do is passed
// over. On a tie the first one found stays.
std::string bestWeapon()
{
    std::string best(bareHands);
    for (const ItemConfig& weapon : Sight::carried("weapon")) {
        if (Sight::damageWith(nameOf(weapon)) > Sight::damageWith(best))
            best = nameOf(weapon);
    }
    return best;
}

bool hasLevelLeft(std::string_view recipe)
{
    const VipUpgradesManager& upgrades = VipUpgradesManager::getI();
    const std::string upgrade = upgrades.getUpgradeNameByRecipeIdentity(recipe);
    return upgrades.getNextLevelByUpgradeName(upgrade) < upgrades.getMaxLevelByUpgradeName(upgrade);
}

// A lasting gain is a flat 100, to outweigh ordinary meals. Other recipes are worth their result
// less their ingredients: 30 made from 10 and 5 gains 15, and a result worth less than its makings
// comes out negative.
float gainFrom(const DbObject& recipe, const std::vector<DbObject>& bag)
{
    constexpr float lastingGain = 100;
    const std::string result = recipe.getDataValue("result_identity");
    const std::string category = recipe.getDataValue("category");
    if (category == "upgrades")
        return hasLevelLeft(result) ? lastingGain : 0;
    if (result == "vip_card" && !hero().model().holds(result))
        return lastingGain;
    // Must beat the best carried weapon by more than 1: against 10, 11 is not enough and 12 is. A
    // second copy of that best weapon thus gains nothing.
    if (category == "weapons")
        return Sight::damageWith(result) > Sight::damageWith(bestWeapon()) + 1 ? lastingGain : 0;
    if (result == "antidote" && hero().model().isPoison() && !hero().model().holds(result))
        return lastingGain;

    float gain = goodOf(Sight::item(result));
    for (const Recipes::Ingredient& ingredient : Recipes::gather(recipe, bag))
        gain -= goodOf(Sight::item(ingredient.identity));
    return gain;
}

bool isWholesome(const ItemConfig& food)
{
    return !Meals::isSpoiled(food) || Perks::has(Perks::ironStomach);
}

/// The biggest that would not be wasted, or else the smallest.
const ItemConfig& bestFit(const std::vector<ItemConfig>& items, float room)
{
    // What fits scores its own worth, what is too big scores minus its worth. For 10, 20 and 40
    // with room for 25 the scores are 10, 20 and -40, so 20 wins; with room for 5 all are
    // negative, and 10 wins. The list must not be empty, and the result refers into it.
    return *std::ranges::max_element(
        items, {}, [room](const ItemConfig& item) { return goodOf(item) <= room ? goodOf(item) : -goodOf(item); });
}

} // namespace

Housekeeper::Housekeeper(Hands& hands)
    : hands(hands)
{
}

bool Housekeeper::doChore()
{
    // Stops at the first chore that acts. Crafting comes before arming and healing, so a new
    // weapon or antidote can be put to use on a later call.
    return spendPoint() || craft() || arm() || heal() || eat();
}

bool Housekeeper::spendPoint()
{
    const DbObject specs = hero().model().getSpecs();
    if (specs.getInt("free_skill_points") <= 0)
        return false;
    // Picks the lowest level for its liking. With all four at 1, strength has about 0.77 and goes
    // first; at 2 it has 1.54, and dexterity at 0.91 is next.
    hands.raiseSkill(
        std::ranges::min(skills, {}, [&specs](Skill skill) { return specs.getFloat(skill.name) / skill.liking; }).name);
    return true;
}

std::optional<DbObject> Housekeeper::bestRecipe(bool isAtHome)
{
    const std::vector<DbObject> bag = hero().model().getInventory();
    std::optional<DbObject> best;
    float bestGain = 0;
    for (const DbObject& recipe : hero().model().getRecipes()) {
        if (!recipe.getBool("is_known") || (recipe.getBool("need_home") && !isAtHome)
            || !Recipes::isAffordable(recipe, bag) || !Recipes::isUnlocked(recipe))
            continue;
        // Starting from 0 with a strict comparison, this leaves out recipes that gain nothing or
        // lose, and keeps the earlier of two equals.
        if (const float gain = gainFrom(recipe, bag); gain > bestGain) {
            best = recipe;
            bestGain = gain;
        }
    }
    return best;
}

bool Housekeeper::craft()
{
    const auto recipe = bestRecipe(Sight::floor() == homeFloorNumber);
    if (recipe)
        hands.craft(*recipe);
    return recipe.has_value();
}

bool Housekeeper::arm()
{
    const std::string weapon = bestWeapon();
    // False once the best weapon is in the first slot, or doChore would equip it forever and never
    // reach healing and eating.
    if (weapon == bareHands || weapon == hero().model().fightingItemFirst())
        return false;
    hands.equip(weapon);
    return true;
}

bool Housekeeper::heal()
{
    const CharacterData& body = hero().model();
    if (body.isPoison() && body.holds("antidote")) {
        hands.use("antidote");
        return true;
    }
    std::vector<ItemConfig> medicines = Sight::carried("medical");
    const bool isBadlyHurt = body.health() < body.maxHealth() * hurtBelowShare / 2;
    const float wounds = body.maxHealth() - body.health();
    // Unless he is badly hurt, nothing may be wasted: at 60 of 100 a medicine of 50 is left out
    // and one of 30 stays. Below 35 even an antidote will do.
    if (!isBadlyHurt)
        std::erase_if(
            medicines, [wounds](const auto& each) { return nameOf(each) == "antidote" || goodOf(each) > wounds; });
    // Without a foe he waits until he is below 70 percent; with one, any wound that a medicine
    // fits is treated.
    if (medicines.empty() || (!Sight::foe() && body.health() >= body.maxHealth() * hurtBelowShare))
        return false;
    hands.use(nameOf(bestFit(medicines, wounds)));
    return true;
}

bool Housekeeper::eat()
{
    const CharacterData& body = hero().model();
    std::vector<ItemConfig> foods = Sight::carried("food");
    // Spoiled food is considered only when he has no wholesome food and enough health to bear it.
    const bool isDesperate = body.food() < starvingBelow && body.health() > healthToRiskBadFood
        && std::ranges::none_of(foods, isWholesome);
    if (!isDesperate)
        std::erase_if(foods, std::not_fn(isWholesome));

    // At home he eats his fill, since sleep turns food into health.
    const bool isBeforeBed = Sight::floor() == homeFloorNumber && body.health() < body.maxHealth() * hurtBelowShare;
    // With a maximum of 100 food, he eats below 50 when hurt at home, and below 20 otherwise.
    if (foods.empty() || body.food() >= (isBeforeBed ? body.maxFood() / 2 : peckishBelow))
        return false;
    hands.use(nameOf(bestFit(foods, body.maxFood() - body.food())));
    return true;
}

float Housekeeper::provisions()
{
    float sum = 0;
    // Spoiled food counts as nothing here, even though eat may take it in need.
    for (const ItemConfig& food : Sight::carried("food"))
        sum += isWholesome(food) ? goodOf(food) : 0;
    return sum;
}

} // namespace vantor
