/*
 * Checks how a recipe's ingredient slots are filled from a bag, through gather, isAffordable and
 * matches of Recipes. Each test walks a table of cases, and recipeOf and bagOf turn their plain
 * lists into the records that the calls take. Nothing here saves those records.
 */
#include "hotel/progression/Recipes.h"

#include <gmock/gmock.h>

namespace vantor {
namespace {

using Names = std::vector<std::string>;
using Counts = std::map<std::string, int>;

// Slots are numbered from 1, and a blank name still takes up its number.
DbObject recipeOf(const Names& ingredients)
{
    DbObject recipe("craft");
    for (size_t i = 0; i < ingredients.size(); ++i)
        recipe.setDataValue(fmt::format("identity_{}", i + 1), ingredients[i]);
    return recipe;
}

std::vector<DbObject> bagOf(const Counts& counts)
{
    std::vector<DbObject> bag;
    // The map hands out names in sorted order, so f1_pear lies ahead of f1_watermelon; the case
    // that expects the watermelon shows that the first fit is not simply taken.
    for (const auto& [identity, count] : counts) {
        bag.emplace_back("character_inventory").setDataValue("identity", identity);
        bag.back().setDataValue("count", count);
    }
    return bag;
}

// Units are used up slot by slot: two wood fill two of three slots. A filled "any_" slot reports
// the item that filled it, an unfilled one its own name.
TEST(Recipes, GathersEachUnitOnce)
{
    const struct {
        Names wanted;
        Counts held;
        Names slots; ///< "-" marks what is missing.
    } cases[] = {
        {{"wood", "wood", "wood"}, {{"wood", 2}}, {"wood", "wood", "-wood"}},
        {{"any_veg"}, {{"v1_pepper", 1}}, {"v1_pepper"}},
        {{"any_fruit"}, {{"f1_pear", 1}, {"f1_watermelon", 1}}, {"f1_watermelon"}},
        {{"any_veg", "any_veg"}, {{"v1_corn", 1}}, {"v1_corn", "-any_veg"}},
        {{"any_veg", "any_veg"}, {{"v1_corn", 1}, {"v1_onion", 1}}, {"v1_corn", "v1_onion"}},
    };
    for (const auto& [wanted, held, slots] : cases) {
        Names gathered;
        for (const auto& [identity, isHeld] : Recipes::gather(recipeOf(wanted), bagOf(held)))
            gathered.push_back((isHeld ? "" : "-") + identity);
        EXPECT_EQ(gathered, slots);
    }
}

TEST(Recipes, AreAffordableWithEveryUnitHeldAndNoFewer)
{
    const struct {
        Names wanted;
        Counts held;
        bool isAffordable;
    } cases[] = {
        {{"wood", "wood"}, {{"wood", 2}}, true}, // Exactly what he has.
        {{"wood", "wood"}, {{"wood", 1}}, false}, {{"wood", "rag"}, {{"wood", 3}}, false},
        {{"any_veg", "rag"}, {{"v1_pepper", 1}, {"rag", 1}}, true},
        {{}, {{"wood", 1}}, false}, // A recipe of nothing is made of nothing.
    };
    for (const auto& [wanted, held, isAffordable] : cases)
        EXPECT_EQ(Recipes::isAffordable(recipeOf(wanted), bagOf(held)), isAffordable) << testing::PrintToString(wanted);
}

// A blank slot ends the recipe, so wood alone matches {"wood", "", "rag"}. A fruit answers
// "any_fruit", but not a slot that names that very fruit.
TEST(Recipes, MatchOnlyTheWholeSetInAnyOrder)
{
    const struct {
        Names wanted;
        Names placed;
        bool isMatch;
    } cases[] = {
        {{"wood", "any_fruit"}, {"f1_apple", "wood"}, true},
        {{"wood", "f1_apple"}, {"f1_apple", "wood"}, false},
        {{"wood", "", "rag"}, {"wood"}, true},
        {{"wood", "wood"}, {"wood"}, false},
        {{"wood"}, {"wood", "wood"}, false},
        {{""}, {}, false},
    };
    for (const auto& [wanted, placed, isMatch] : cases)
        EXPECT_EQ(Recipes::matches(recipeOf(wanted), placed), isMatch) << testing::PrintToString(wanted);
}

} // namespace
} // namespace vantor
