#include "engine/audio/Audio.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/UiItem.h"
#include "game/BagTest.h"
#include "hotel/progression/VipUpgradesManager.h"
#include "support/Layout.h"
#include "ui/common/Palette.h"

namespace vantor {
namespace {

class CraftTest : public BagTest {
protected:
    static std::string card(std::string_view result)
    {
        return fmt::format("Recipes/ScrollableArea/Content/ITEMS/{}", result);
    }

    void choose(std::string_view category, std::string_view result)
    {
        openBag("craft");
        pilot.click(fmt::format("categories/{}", category));
        pilot.object("Recipes/ScrollableArea")
            .require<ScrollArea>()
            .scrollTo(-pilot.object(card(result)).localPosition.y);
        pilot.click(card(result));
    }

    void craft(std::string_view category, std::string_view result)
    {
        choose(category, result);
        pilot.click("craft_button");
        pilot.wait(1.1f);
    }

    bool isGreyed(std::string_view result) { return pilot.object(card(result)).child<Sprite>("icon").color != Color{}; }

    bool looksUsable() { return pilot.object("craft_button").require<Sprite>().color == Color{}; }

    /// Why the last press made nothing; "" when nothing is said.
    std::string refusal() { return pilot.isShown("Craft/refusal") ? pilot.text("Craft/refusal") : ""; }
};

TEST_F(CraftTest, WeaponsMealsAndUpgradesLastThroughAQuit)
{
    give({"wood", "wood", "wood", "nails", "scotch", "v1_corn", "v1_onion"});
    craft("weapons", "chair_leg");
    EXPECT_TRUE(isGreyed("chair_leg"));
    EXPECT_FALSE(pilot.reach(pilot.object(card("cleaver")))) << "it needs a better workbench";
    craft("food", "salad");
    craft("upgrades", "table_2");
    EXPECT_FALSE(pilot.isShown(card("table_2")));
    EXPECT_TRUE(pilot.isShown(card("table_3")));

    quitAndContinue();
    EXPECT_EQ(countInBag("chair_leg"), 1);
    EXPECT_EQ(countInBag("salad"), 1);
    EXPECT_EQ(db().count("character_inventory"), 2);
    give({"knife", "glandules", "rag"});
    craft("weapons", "cleaver");
    EXPECT_EQ(countInBag("cleaver"), 1);
}

TEST_F(CraftTest, NothingIsUsedUpWhileAnIngredientIsMissing)
{
    openBag("craft");
    EXPECT_FALSE(looksUsable());
    pilot.click("craft_button");
    EXPECT_EQ(refusal(), "Choose a recipe first");

    give({"wood"});
    choose("weapons", "chair_leg");
    EXPECT_FALSE(looksUsable());
    EXPECT_EQ(refusal(), "");
    pilot.click("craft_button");
    EXPECT_FALSE(pilot.isShown("ingredient_1/warning"));
    EXPECT_TRUE(pilot.isShown("ingredient_2/warning"));
    EXPECT_EQ(countInBag("wood"), 1);
    EXPECT_EQ(refusal(), "Missing: Wood");
    for (const std::string_view neighbour : {"craft_button", "ingredient_2", "divider"})
        EXPECT_TRUE(layout::keepApart(pilot.object("Craft/refusal"), pilot.object(fmt::format("Craft/{}", neighbour))));
    EXPECT_TRUE(layout::isInView(pilot.object("Craft/refusal")));

    give({"wood"});
    choose("weapons", "chair_leg");
    EXPECT_TRUE(looksUsable());
    EXPECT_EQ(refusal(), "") << "a new recipe clears the old answer";
    hero().model().removeInventoryItem("wood");
    pilot.click("craft_button");
    EXPECT_EQ(countInBag("wood"), 1) << "one has gone since they were laid out";
    EXPECT_EQ(countInBag("chair_leg"), 0);
    EXPECT_EQ(refusal(), "Something laid out here is no longer in your bag");
    EXPECT_FALSE(looksUsable());
}

TEST_F(CraftTest, SomeRecipesNeedThePenthouse)
{
    give({"flour", "water"});
    hero().model().setFloorName("floor_99");
    choose("food", "bread");
    EXPECT_FALSE(looksUsable());
    pilot.click("craft_button");
    EXPECT_TRUE(pilot.isShown("Craft/need_home/pulse"));
    pilot.wait(1);
    EXPECT_FALSE(pilot.isShown("Craft/need_home/pulse"));
    EXPECT_EQ(countInBag("flour"), 1);

    hero().model().setFloorName("Home");
    pilot.click("craft_button");
    EXPECT_EQ(countInBag("bread"), 1);
}

TEST_F(CraftTest, AWeaponUsedAsAnIngredientLeavesHisHand)
{
    give({"knife", "wood", "scotch"});
    hero().model().setFightingItemFirst("knife");
    hero().model().setCurrentWeapon("knife");
    craft("weapons", "spear");
    EXPECT_EQ(hero().model().currentWeapon(), "hands");
}

TEST_F(CraftTest, TheThirdKitEarnsItsAchievement)
{
    for (int kit = 1; kit <= 3; ++kit) {
        give({"small_med", "bandage"});
        craft("medical", "normal_med");
        EXPECT_EQ(isUnlocked(24), kit == 3);
    }
}

TEST_F(CraftTest, AWeaponAndADishFromTheBestKitchenEarnTheirAchievements)
{
    give({"v1_corn", "v1_onion", "v1_corn", "v1_onion", "wood", "wood"});
    db().first("home_progress").saveValue("kitchen", 3);
    craft("food", "salad");
    EXPECT_FALSE(isUnlocked(23)) << "the kitchen is not the best";
    db().first("home_progress").saveValue("kitchen", 4);
    craft("food", "salad");
    EXPECT_TRUE(isUnlocked(23));
    EXPECT_FALSE(isUnlocked(5)) << "a dish is no weapon";
    craft("weapons", "chair_leg");
    EXPECT_TRUE(isUnlocked(5));
}

TEST_F(CraftTest, EveryListScrollsToItsLastRecipe)
{
    openBag("craft");
    for (const std::string_view category : {"weapons", "food", "medical", "others", "upgrades"}) {
        pilot.click(fmt::format("categories/{}", category));
        scrollToEnd("Recipes/ScrollableArea");
        for (const DbObject& recipe : db().fetch("craft", "category", category)) {
            const std::string path = card(recipe.getDataValue("result_identity"));
            EXPECT_EQ(pilot.isShown(path) && isWhollyIn("Recipes/ScrollableArea", path), recipe.getBool("is_known"))
                << path;
        }
    }
}

TEST_F(CraftTest, ThePiecedPhotographIsShownAtOnce)
{
    give({"piece_of_photo_1", "piece_of_photo_2", "piece_of_photo_3", "piece_of_photo_4"});
    db().require("craft", "result_identity", "maniac_photo").saveValue("is_known", true);
    craft("others", "maniac_photo");
    EXPECT_EQ(pilot.text("journal_showcase/sheet/name_txt"), "The photograph");
    pilot.key(Key::Space);
    EXPECT_FALSE(pilot.isShown("Modal"));
    EXPECT_EQ(countInBag("maniac_photo"), 1);
}

// Each list puts the recipes that the home cannot make yet after all that it can, unknown and out of reach; the mark
// of the penthouse's need stands only on known cards.
TEST_F(CraftTest, RecipesTheHomeCannotMakeYetComeLastAndUnknown)
{
    openBag("craft");
    pilot.click("categories/food");
    bool isPastTheKnown = false;
    std::vector<std::string> needHome;
    for (const GameObject* recipe : pilot.object("Recipes/ScrollableArea/Content/ITEMS").children()) {
        const bool isUnknown = recipe->child("unknown").isActive();
        EXPECT_FALSE(isPastTheKnown && !isUnknown) << recipe->name() << " comes after an unknown recipe";
        isPastTheKnown = isPastTheKnown || isUnknown;
        EXPECT_EQ(recipe->require<UiItem>().isClickable(), !isUnknown) << recipe->name();
        EXPECT_EQ(recipe->child("icon").isActive(), !isUnknown) << recipe->name();
        if (recipe->child("need_home").isActive())
            needHome.push_back(recipe->name());
    }
    EXPECT_TRUE(isPastTheKnown);
    EXPECT_THAT(needHome, testing::ElementsAre("bread", "fried_fish"));
}

// An upgrade's card shows how far the home has come, and none is left once the upgrade is whole, even where a
// save still lists its recipe.
TEST_F(CraftTest, AnUpgradesCardShowsItsStepUntilTheLast)
{
    const auto bedCards = [this] {
        openBag("craft");
        pilot.click("categories/upgrades");
        std::string cards;
        for (const GameObject* card : pilot.object("Recipes/ScrollableArea/Content/ITEMS").children()) {
            if (card->name().starts_with("bed"))
                cards += card->name() + ":" + card->child<Sprite>("level").spriteName() + " ";
        }
        closeBag();
        return cards;
    };
    EXPECT_EQ(bedCards(), "bed_2:vip_recipe_1_2 ");
    VipUpgradesManager::getI().crafted("bed_2");
    EXPECT_EQ(bedCards(), "bed_3:vip_recipe_2_2 ");
    db().first("home_progress").saveValue("bed", 3);
    EXPECT_EQ(bedCards(), "");
}

// The recipe last chosen is the one marked, and only it: choosing another moves the mark, and a new list has none.
TEST_F(CraftTest, OnlyTheChosenRecipeIsMarked)
{
    const auto marked = [this] {
        std::vector<std::string> names;
        for (const GameObject* recipe : pilot.object("Recipes/ScrollableArea/Content/ITEMS").children()) {
            if (recipe->child("selected").isActive())
                names.push_back(recipe->name());
        }
        return names;
    };
    choose("weapons", "chair_leg");
    EXPECT_THAT(marked(), testing::ElementsAre("chair_leg"));
    choose("weapons", "spear");
    EXPECT_THAT(marked(), testing::ElementsAre("spear"));
    pilot.click("categories/food");
    EXPECT_THAT(marked(), testing::IsEmpty());
    choose("food", "salad");
    EXPECT_THAT(marked(), testing::ElementsAre("salad"));
}

// A card's details come up once the pointer has rested on it for most of a second, and go when it leaves.
TEST_F(CraftTest, ACardsDetailsComeAfterTheCursorRestsOnIt)
{
    openBag("craft");
    pilot.click("categories/weapons");
    const auto isOpen = [this] {
        return pilot.isShown(card("chair_leg") + "/item_info") || pilot.isShown(card("chair_leg") + "/item_info_big");
    };
    pilot.hover(pilot.object(card("chair_leg")));
    pilot.wait(0.7f);
    EXPECT_FALSE(isOpen()) << "too soon";
    pilot.wait(0.2f);
    EXPECT_TRUE(isOpen());
    pilot.hover(pilot.object("craft_button"));
    pilot.step();
    EXPECT_FALSE(isOpen());
}

// What was made stands in the result's place for a second, and then the button comes back; the slots that fed it
// show nothing, neither picture nor name.
TEST_F(CraftTest, TheMadeThingShowsForASecondOverEmptySlots)
{
    give({"wood", "wood"});
    choose("weapons", "chair_leg");
    ASSERT_TRUE(pilot.isShown("ingredient_2/caption"));
    pilot.click("craft_button");
    for (int number = 1; number <= 4; ++number) {
        SCOPED_TRACE(number);
        const std::string slot = fmt::format("ingredient_{}", number);
        EXPECT_FALSE(pilot.isShown(slot + "/caption"));
        EXPECT_FALSE(pilot.isShown(slot + "/ingredient_icon"));
    }
    EXPECT_EQ(pilot.object("result/result_icon").require<Sprite>().spriteName(), "chair_leg");
    pilot.wait(0.9f);
    EXPECT_TRUE(pilot.isShown("result/result_icon"));
    EXPECT_FALSE(pilot.isShown("craft_button"));
    pilot.wait(0.2f);
    EXPECT_FALSE(pilot.isShown("result/result_icon"));
    EXPECT_TRUE(pilot.isShown("craft_button"));
}

// Once a thing is made the list is laid out again with no recipe chosen: its details go, and a second press asks
// for a recipe instead of making the same again.
TEST_F(CraftTest, MakingAThingLeavesNoRecipeChosen)
{
    give({"wood", "wood", "wood", "wood"});
    choose("weapons", "chair_leg");
    ASSERT_TRUE(pilot.isShown("Recipes/item_info"));
    pilot.click("craft_button");
    pilot.wait(1.1f);
    EXPECT_FALSE(pilot.isShown("Recipes/item_info"));
    EXPECT_FALSE(pilot.isShown(card("chair_leg") + "/selected"));
    pilot.click("craft_button");
    EXPECT_EQ(refusal(), "Choose a recipe first");
    EXPECT_EQ(countInBag("chair_leg"), 1);
}

// A card whose thing has a description opens the large pop-up, one without the small one.
TEST_F(CraftTest, ACardsPopUpIsAsLargeAsWhatItHasToSay)
{
    struct Case {
        std::string category, result;
        bool isLarge;
    };
    for (const auto& [category, result, isLarge] :
        {Case{"weapons", "chair_leg", true}, Case{"others", "wires", false}}) {
        SCOPED_TRACE(result);
        openBag("craft");
        pilot.click(fmt::format("categories/{}", category));
        pilot.object("Recipes/ScrollableArea")
            .require<ScrollArea>()
            .scrollTo(-pilot.object(card(result)).localPosition.y);
        pilot.hover(pilot.object(card(result)));
        pilot.wait(0.9f);
        EXPECT_EQ(pilot.isShown(card(result) + "/item_info_big"), isLarge);
        EXPECT_EQ(pilot.isShown(card(result) + "/item_info"), !isLarge);
        pilot.hover(pilot.object("craft_button"));
        pilot.step();
    }
}

// Putting the bag away empties the bench's slots, so that it opens again with nothing laid out.
TEST_F(CraftTest, ThePutAwayBagOpensWithEmptySlots)
{
    give({"wood", "wood"});
    choose("weapons", "chair_leg");
    ASSERT_TRUE(pilot.isShown("ingredient_1/ingredient_icon"));
    closeBag();
    openBag("craft");
    for (int number = 1; number <= 4; ++number) {
        SCOPED_TRACE(number);
        EXPECT_FALSE(pilot.isShown(fmt::format("ingredient_{}/ingredient_icon", number)));
        EXPECT_FALSE(pilot.isShown(fmt::format("ingredient_{}/caption", number)));
    }
    pilot.click("craft_button");
    EXPECT_EQ(countInBag("chair_leg"), 0);
}

/// The recipes show the bag as it is each time the craft page comes up: opened by its tab or by the key where it was
/// left, after ingredients came or went while the bag was closed, and straight after a thing is made from them.
TEST_F(CraftTest, TheRecipesShowTheBagAsItIsNow)
{
    openBag("craft");
    EXPECT_TRUE(isGreyed("chair_leg"));
    closeBag();
    give({"wood", "wood"});
    pilot.key(Key::I);
    EXPECT_FALSE(isGreyed("chair_leg")) << "opened by the key";
    closeBag();
    hero().model().removeInventoryItem("wood");
    openBag("craft");
    EXPECT_TRUE(isGreyed("chair_leg")) << "opened by the tab";
    closeBag();
    give({"wood", "wood", "wood"});
    craft("weapons", "chair_leg");
    EXPECT_FALSE(isGreyed("chair_leg")) << "two are left for another";
    craft("weapons", "chair_leg");
    EXPECT_TRUE(isGreyed("chair_leg")) << "none is left";
}

/// A weapon card's pop-up names the skills that the weapon needs behind their heading, in red while he lacks them,
/// and names none for a weapon that needs none.
TEST_F(CraftTest, AWeaponCardsPopUpNamesTheSkillsItNeeds)
{
    struct Case {
        std::string_view result, skills;
        bool isLacking;
    };
    for (const Case& c : {Case{"nail_club", "Skills: str(7) ", true}, Case{"chair_leg", "", false}}) {
        SCOPED_TRACE(c.result);
        openBag("craft");
        pilot.click("categories/weapons");
        pilot.object("Recipes/ScrollableArea")
            .require<ScrollArea>()
            .scrollTo(-pilot.object(card(c.result)).localPosition.y);
        pilot.hover(pilot.object(card(c.result)));
        pilot.wait(0.9f);
        const std::string popUp
            = card(c.result) + (pilot.isShown(card(c.result) + "/item_info_big") ? "/item_info_big" : "/item_info");
        ASSERT_TRUE(pilot.isShown(popUp));
        const std::string skills = popUp + "/info_content/item_skills";
        EXPECT_EQ(pilot.isShown(skills) ? pilot.text(skills) : "", c.skills);
        if (c.isLacking) {
            EXPECT_EQ(pilot.object(skills).require<Label>().color, Palette::red);
        }
        pilot.hover(pilot.object("craft_button"));
        pilot.step();
        closeBag();
    }
}

/// Each slot shows the picture and name of what the chosen recipe lays in it, the name in red once it is found
/// missing; choosing another recipe shows that one's own, and clears the slots it leaves empty.
TEST_F(CraftTest, EachSlotShowsWhatTheChosenRecipeLaysInIt)
{
    give({"wood", "nails"});
    struct Slot {
        std::string_view icon, caption;
        bool isMissing;
    };
    const auto expectSlots = [this](const std::vector<Slot>& expected) {
        for (int number = 1; number <= 4; ++number) {
            SCOPED_TRACE(number);
            const std::string slot = fmt::format("ingredient_{}", number);
            const bool isFilled = number <= static_cast<int>(expected.size());
            ASSERT_EQ(pilot.isShown(slot + "/ingredient_icon"), isFilled);
            EXPECT_EQ(pilot.isShown(slot + "/caption"), isFilled);
            if (!isFilled)
                continue;
            const Slot& c = expected.at(number - 1);
            EXPECT_EQ(pilot.object(slot + "/ingredient_icon").require<Sprite>().spriteName(), c.icon);
            EXPECT_EQ(pilot.text(slot + "/caption"), c.caption);
            EXPECT_EQ(
                pilot.object(slot + "/caption").require<Label>().color, c.isMissing ? Palette::red : Palette::cream);
            EXPECT_EQ(pilot.isShown(slot + "/warning"), c.isMissing);
        }
    };
    choose("weapons", "nail_club");
    pilot.click("craft_button");
    expectSlots({{"wood", "Wood", false}, {"nails", "Nails", false}, {"nails", "Nails", true}});
    choose("weapons", "chair_leg");
    pilot.click("craft_button");
    expectSlots({{"wood", "Wood", false}, {"wood", "Wood", true}});
}

/// Each recipe's card shows its result's picture and name, both dimmed while the bag lacks what it takes.
TEST_F(CraftTest, EachCardShowsItsResultsPictureAndNameDimmedWhileOutOfReach)
{
    give({"wood", "wood"});
    openBag("craft");
    pilot.click("categories/weapons");
    struct Case {
        std::string_view result, name;
        bool isInReach;
    };
    for (const Case& c : {Case{"chair_leg", "Chair leg", true}, Case{"nail_club", "Nail club", false}}) {
        SCOPED_TRACE(c.result);
        const GameObject& shown = pilot.object(card(c.result));
        EXPECT_EQ(shown.child<Sprite>("icon").spriteName(), c.result);
        EXPECT_EQ(pilot.text(card(c.result) + "/caption"), c.name);
        EXPECT_EQ(isGreyed(c.result), !c.isInReach);
        EXPECT_EQ(shown.child<Label>("caption").color.a, c.isInReach ? 1 : 0.5f);
    }
}

/// A click on the recipes' open tab changes nothing: the chosen recipe, what it lays in the slots and how far the list
/// is scrolled all stay. Another tab drops the choice, empties the slots and starts at the top of its list.
TEST_F(CraftTest, AClickOnTheOpenRecipeTabKeepsTheChoiceAndAnotherDropsIt)
{
    give({"wood", "wood"});
    choose("weapons", "chair_leg");
    auto& list = pilot.object("Recipes/ScrollableArea").require<ScrollArea>();
    list.scrollTo(40);
    const float scrolled = list.offset();
    ASSERT_GT(scrolled, 0);
    const auto expectChosen = [&](bool isChosen, std::string_view after) {
        SCOPED_TRACE(after);
        EXPECT_EQ(pilot.isShown(card("chair_leg") + "/selected"), isChosen);
        EXPECT_EQ(pilot.isShown("Recipes/item_info"), isChosen);
        EXPECT_EQ(pilot.isShown("ingredient_1/ingredient_icon"), isChosen);
        EXPECT_EQ(list.offset(), isChosen ? scrolled : 0);
    };
    expectChosen(true, "the recipe chosen");
    pilot.click("categories/weapons");
    expectChosen(true, "its own tab again");
    pilot.click("categories/food");
    pilot.click("categories/weapons");
    expectChosen(false, "another tab and back");
    pilot.click("craft_button");
    EXPECT_EQ(countInBag("chair_leg"), 0);
}

/// Held down, a slot of the bench tells what lies in it, or what is missing there, just above the slot, until it is
/// let go; an empty slot tells nothing.
TEST_F(CraftTest, AHeldSlotTellsWhatItHoldsOrLacksUntilItIsLetGo)
{
    give({"wood"});
    choose("weapons", "nail_club");
    pilot.click("craft_button");
    ASSERT_TRUE(pilot.isShown("ingredient_2/warning"));
    ASSERT_FALSE(pilot.isShown("ingredient_4/ingredient_icon"));
    for (const auto& [number, name] : {std::pair{1, "Wood"}, {2, "Nails"}, {4, ""}}) {
        SCOPED_TRACE(number);
        const GameObject& slot = pilot.object(fmt::format("ingredient_{}", number));
        const std::string info = fmt::format("ingredient_{}/item_info", number);
        pilot.move(*pilot.reach(slot));
        pilot.press();
        pilot.step();
        EXPECT_EQ(pilot.isShown(info), number != 4);
        if (number != 4) {
            EXPECT_EQ(pilot.text(info + "/info_content/name_txt"), name);
            EXPECT_GE(layout::drawn(pilot.object(info)).min.y, layout::drawn(slot).max.y - layout::slack);
        }
        pilot.release();
        pilot.step();
        EXPECT_FALSE(pilot.isShown(info));
    }
}

/// A refusal names each missing kind of thing once, in the recipe's order, and is gone when the page is turned to
/// again.
TEST_F(CraftTest, ARefusalNamesEachMissingKindOnceAndGoesWithThePage)
{
    const struct {
        std::vector<std::string_view> held;
        std::string_view refusal;
    } cases[] = {
        {{}, "Missing: Wood, Nails"},
        {{"wood"}, "Missing: Nails"},
        {{"nails"}, "Missing: Wood, Nails"},
        {{"wood", "nails"}, "Missing: Nails"},
    };
    for (const auto& [held, expected] : cases) {
        SCOPED_TRACE(expected);
        db().clearTable("character_inventory");
        for (const std::string_view identity : held)
            giveItem(identity);
        choose("weapons", "nail_club");
        pilot.click("craft_button");
        EXPECT_EQ(refusal(), expected);
        openBag("skills");
        openBag("craft");
        EXPECT_EQ(refusal(), "") << "after another page";
        closeBag();
    }
}

// A refusal is said in the place of the penthouse's sign, and the next recipe brings the sign back. Each press is
// heard as what came of it.
TEST_F(CraftTest, ARefusalTakesThePlaceOfThePenthousesSign)
{
    const auto heard = [](const char* sound) { return Audio::get().loudnessOf(sound).has_value(); };
    give({"flour"});
    hero().model().setFloorName("floor_99");
    choose("food", "bread");
    EXPECT_TRUE(pilot.isShown("Craft/need_home"));
    pilot.click("craft_button");
    EXPECT_EQ(refusal(), "Missing: Water");
    EXPECT_FALSE(pilot.isShown("Craft/need_home"));
    EXPECT_TRUE(heard("craft_fail"));
    EXPECT_FALSE(heard("craft_succesful"));

    give({"water"});
    hero().model().setFloorName("Home");
    choose("food", "bread");
    EXPECT_EQ(refusal(), "");
    EXPECT_TRUE(pilot.isShown("Craft/need_home"));
    pilot.wait(1);
    pilot.click("craft_button");
    EXPECT_EQ(countInBag("bread"), 1);
    EXPECT_TRUE(heard("craft_succesful"));
}

} // namespace
} // namespace vantor
