/*
 * Drives the bag's screens the way a player would and checks what comes of it. A typical test
 * gives the hero things, sets his figures in the model, opens the bag, clicks objects found by
 * their paths, and then compares labels, positions, colours, the model or the database with what
 * is expected. The model and the database are shared by all steps of a test, so loops that need a
 * fresh start reset food, health, poison or the inventory table themselves. Timing matters too:
 * two quick clicks on a thing use it, while slow ones merely choose it, which is why many steps
 * wait before they click again.
 */
#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "core/localization/LanguageManager.h"
#include "core/saves/CutscenesManager.h"
#include "core/saves/SettingsManager.h"
#include "core/services/AchievementsManager.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "game/BagTest.h"
#include "hotel/fight/FightRules.h"
#include "hotel/fight/FightingManager.h"
#include "hotel/hero/Perks.h"
#include "support/Dice.h"
#include "support/FightProbe.h"
#include "support/Layout.h"
#include "ui/bag/Items.h"
#include "ui/bag/UI_PC_Inventory.h"
#include "ui/bag/UI_PC_InventoryItem.h"
#include "ui/common/Palette.h"

#include <set>

namespace vantor {
namespace {

// Adds to BagTest what the weapon and food tests share: filling a hand slot by clicks, and reading
// the slots and the vegan flag straight from the saved state, so that a check does not lean on the
// screen that it tests.
class InventoryTest : public BagTest {
protected:
    // Takes two clicks, one to choose the thing in the grid and one on the bag's own slot, so the
    // bag must be open on its things. Slots count from 1. A thing that is no weapon may be passed
    // as well, and then the slots stay as they were.
    void putInSlot(std::string_view weapon, int slot)
    {
        pilot.click(fmt::format("ITEMS/{}", weapon));
        pilot.click(fmt::format("InventoryList/WeaponsChanger/item_{}", slot));
    }

    /// The first slot, the second slot and the weapon in hand.
    static std::string hands()
    {
        // Joined with bars so that one comparison covers all three. An unset slot gives an empty
        // part: "hands||hands" is bare hands in the first slot and in use, with nothing set in the
        // second.
        const CharacterData& data = hero().model();
        return fmt::format("{}|{}|{}", data.fightingItemFirst(), data.fightingItemSecond(), data.currentWeapon());
    }

    // Reads the row afresh at each call, so it can be asked before and after a meal, and again
    // after a quit.
    static bool isVegan() { return db().require("achievement_vars", "name", "vegan_flag").getBool("value"); }
};

TEST_F(InventoryTest, EatingAndHealingLastThroughAQuit)
{
    // Three waters, so that one can be eaten by the button and one by a double click, with one
    // left over to show what happens to the counter.
    give({"water", "water", "water", "milk", "antidote"});
    hero().model().setFood(40);
    hero().model().setHealth(40);
    hero().model().setIsPoison(true);
    openBag();

    pilot.click("ITEMS/water");
    // Long enough that the next click does not pair with the one before it. The counter still
    // reads 3 after it, so nothing was eaten.
    pilot.wait(2);
    pilot.click("ITEMS/water");
    EXPECT_EQ(pilot.text("ITEMS/water/counter"), "3") << "slow clicks only select";
    EXPECT_EQ(pilot.text("InventoryList/item_info/item_param"), "Food: 5");
    pilot.click("CharacterInfo/eat");
    doubleClick("ITEMS/water");
    // Two waters at 5 each, one by the button and one by the double click, take food from 40 to
    // 50.
    EXPECT_EQ(hero().model().food(), 50);
    // One water is left, and a single thing carries no counter.
    EXPECT_FALSE(pilot.isShown("ITEMS/water/counter"));
    // Eating clears the choice, so the button goes although a water remains in the bag.
    EXPECT_FALSE(pilot.isShown("CharacterInfo/eat"));
    EXPECT_TRUE(isVegan());

    // Milk ends the vegan run: the flag was still true after the waters and is false once the game
    // is loaded again.
    doubleClick("ITEMS/milk");
    doubleClick("ITEMS/antidote");
    quitAndContinue();
    // The antidote gives 10 health besides curing the poison, so 40 becomes 50.
    EXPECT_EQ(hero().model().health(), 50);
    EXPECT_FALSE(hero().model().isPoison());
    EXPECT_FALSE(isVegan());
    EXPECT_EQ(countInBag("water"), 1);
    EXPECT_EQ(countInBag("antidote"), 0);
}

TEST_F(InventoryTest, AClickTooManyDoesNotEatTheItemThatMovedUp)
{
    give({"chocolate", "water"});
    openBag();
    doubleClick("ITEMS/water");
    // This click follows the double click at once, on another thing. If the quick-click timing
    // were carried over from the water to whatever is laid out next, this single click would eat
    // the chocolate.
    pilot.click("ITEMS/chocolate");
    EXPECT_EQ(countInBag("chocolate"), 1);
}

TEST_F(InventoryTest, SpoiledFoodCostsEightHealthWhenItPoisonsAndNeverPoisonsAnIronStomach)
{
    // Eats ten spoiled meals from full health and returns what each one cost. Even if every meal
    // poisoned him the loss would be 80 of 100, so health cannot run out and cut a loss short.
    const auto lossesOfTenMeals = [this] {
        hero().model().setHealth(100);
        giveItem("overdue_meat", 10);
        openBag();
        std::vector<float> losses;
        for (int meal = 0; meal < 10; ++meal) {
            // Taken anew before each meal, so that a loss belongs to that meal alone and does not
            // add up over the run.
            const float health = hero().model().health();
            doubleClick("ITEMS/overdue_meat");
            losses.push_back(health - hero().model().health());
        }
        closeBag();
        return losses;
    };
    using testing::Contains;
    // Each loss must be exactly 0 or 8, and both must turn up within the ten meals. Without the
    // two Contains checks, a run that always or never poisoned would pass.
    EXPECT_THAT(lossesOfTenMeals(), testing::AllOf(testing::Each(testing::AnyOf(0, 8)), Contains(0), Contains(8)));
    // Set between the two runs, so that the same ten meals are compared without the perk and then
    // with it.
    SettingsManager::getI().setPassivePerk(Perks::ironStomach);
    EXPECT_THAT(lossesOfTenMeals(), testing::Each(0));
}

/// Its achievement comes with the first poisoning, and not before.
TEST_F(InventoryTest, SpoiledFoodPoisonsOnADrawBelowFifty)
{
    AchievementsManager::getI().authenticate();
    // The order matters. The harmless draw of 50 comes first, while the achievement is still
    // locked; after the draw of 49 it is unlocked, and the check for "not before" could no longer
    // be made. The second braces take their type from the std::pair that is written out.
    for (const auto& [draw, isPoisoned] : {std::pair{50, false}, {49, true}}) {
        SCOPED_TRACE(draw);
        hero().model().setIsPoison(false);
        hero().model().setHealth(100);
        giveItem("overdue_meat");
        openBag();
        // The generator belongs to the bag's list component, so it is replaced after the bag has
        // opened and before the meal draws from it.
        pilot.object("Modal/Inventory/InventoryList").require<UI_PC_Inventory>().random = Random(seedDrawing(draw));
        doubleClick("ITEMS/overdue_meat");
        // 50 is the first draw that does no harm, 49 the last that does: health stays at 100 or
        // falls by 8 to 92.
        EXPECT_EQ(hero().model().health(), isPoisoned ? 92 : 100);
        EXPECT_EQ(db().require("achievements", "id", "achievement_13").getBool("is_unlocked"), isPoisoned);
        closeBag();
    }
}

TEST_F(InventoryTest, ABagOfEverythingScrollsToItsLastItem)
{
    for (const DbObject& item : db().fetch("game_items", "storage", "Inventory"))
        give({item.getDataValue("identity")});
    // Given on top of the rest to show that the grid leaves a tape out even when he has one.
    give({"audio_tape_2"});
    openBag();
    EXPECT_FALSE(pilot.isShown("ITEMS/audio_tape_2"));

    scrollToEnd("InventoryList/ScrollableArea");
    for (const DbObject& item : db().fetch("game_items", "storage", "Inventory")) {
        const std::string path = "ITEMS/" + item.getDataValue("identity");
        EXPECT_TRUE(isWhollyIn("InventoryList/ScrollableArea", path)) << path;
        // A cell still at the origin was given no place by the layout, which is how a thing that
        // belongs under no heading shows itself here.
        EXPECT_NE(pilot.object(path).localPosition, Vec3{}) << path << " is in no category";
    }
}

TEST_F(InventoryTest, ARowOfEachKindShowsWholeWithoutScrolling)
{
    // The list's backing array lives as long as this variable, so the loop further down can still
    // read the names after give has used them.
    const std::initializer_list<std::string_view> items
        = {"knife", "bottle", "bread_with_butter", "antidote", "wood", "rag", "nails", "battery"};
    give(items);
    openBag();
    // The clip's bounds are the part of the list that can be seen. Each drawn cell is compared
    // with them in turn, so a row that is cut off at the edge fails under the name of its thing.
    const Rect well = pilot.object("InventoryList/ScrollableArea").require<Clip>().worldBounds();
    for (const std::string_view item : items)
        EXPECT_TRUE(layout::liesWithin(layout::drawn(pilot.object(fmt::format("ITEMS/{}", item))), well)) << item;
    EXPECT_FALSE(pilot.isShown("InventoryList/scrollbar"));
}

TEST_F(InventoryTest, TheUseButtonStandsOnThePanelWhileFoodIsChosen)
{
    give({"bread_with_butter", "knife"});
    openBag();
    pilot.click("ITEMS/bread_with_butter");
    const GameObject& use = pilot.object("CharacterInfo/eat");
    // Asserted rather than expected, because the place of a hidden button would prove nothing in
    // the check that follows.
    ASSERT_TRUE(use.isActive());
    // Measures the button with all that is drawn under it, so a caption that sticks out beyond the
    // panel fails too.
    EXPECT_TRUE(layout::liesWithin(layout::drawnTree(use), layout::drawn(pilot.object("CharacterInfo/eat_wing"))));
    pilot.wait(2.5f);
    pilot.click("ITEMS/knife");
    // The panel behind the button has to go with it, or an empty panel would stay beside the bag
    // once a weapon is chosen.
    EXPECT_FALSE(pilot.isShown("CharacterInfo/eat_wing"));
}

TEST_F(InventoryTest, TheBagDescribesMedicineButNotACoinOrAKey)
{
    give({"small_med", "coin", "door_locker_2_item"});
    openBag();
    pilot.click("ITEMS/small_med");
    EXPECT_EQ(pilot.text("item_info/item_description"), localize("InventoryItemDescription: small_med"));
    // The medicine was chosen first, so its description is on show when the coin is clicked. The
    // line must be hidden then, not left with the old text, while the name changes to that of the
    // new thing.
    for (const std::string_view other : {"coin", "door_locker_2_item"}) {
        pilot.click(fmt::format("ITEMS/{}", other));
        EXPECT_EQ(pilot.text("item_info/name_txt"), localize("InventoryItemName: " + std::string(other)));
        EXPECT_FALSE(pilot.isShown("item_info/item_description")) << other;
    }
}

TEST_F(InventoryTest, WeaponsGoIntoSlotsAndTheBinLeavesAMaterial)
{
    give({"knife", "mop", "water"});
    openBag();
    putInSlot("water", 1);
    EXPECT_FALSE(pilot.isShown("InventoryList/trash"));
    // The water went nowhere: these are the starting values, with the second slot still unset.
    EXPECT_EQ(hands(), "hands||hands");
    putInSlot("knife", 1);
    // Filling the first slot also puts the knife in his hand, and the unset second slot becomes
    // bare hands.
    EXPECT_EQ(hands(), "knife|hands|knife");
    putInSlot("knife", 2);
    // There is one knife, so putting it in the second slot takes it out of the first, which falls
    // back to bare hands. It stays the weapon in hand.
    EXPECT_EQ(hands(), "hands|knife|knife");
    // The mop fills the first slot without taking the place of the knife in his hand, as the check
    // after the reload shows.
    putInSlot("mop", 1);

    quitAndContinue();
    openBag();
    EXPECT_EQ(hands(), "mop|knife|knife");
    pilot.click("ITEMS/knife");
    pilot.click("InventoryList/trash");
    EXPECT_TRUE(Audio::get().loudnessOf("trash").has_value());
    // Binning the weapon in hand empties its slot to bare hands and puts the weapon of the other
    // slot in his hand.
    EXPECT_EQ(hands(), "mop|hands|mop");
    EXPECT_EQ(countInBag("knife"), 0);
    // Three things went in and the knife is gone, so the third row, beside the mop and the water,
    // is the material that the bin left for it.
    EXPECT_EQ(db().count("character_inventory"), 3);
}

TEST_F(InventoryTest, TheWeaponsInTheHandSlotsAreMarkedInTheGrid)
{
    give({"knife", "mop", "bottle"});
    openBag();
    putInSlot("knife", 1);
    putInSlot("mop", 2);
    // Both slots count as in hand for this mark, although he can hold just one of the two weapons
    // at a time.
    EXPECT_TRUE(pilot.isShown("ITEMS/knife/in_hand"));
    EXPECT_TRUE(pilot.isShown("ITEMS/mop/in_hand"));
    EXPECT_FALSE(pilot.isShown("ITEMS/bottle/in_hand"));
    // The bottle pushes the knife out of the first slot, so the mark has to leave one cell and
    // appear on another while the bag stays open.
    putInSlot("bottle", 1);
    EXPECT_FALSE(pilot.isShown("ITEMS/knife/in_hand"));
    EXPECT_TRUE(pilot.isShown("ITEMS/bottle/in_hand"));
}

TEST_F(InventoryTest, AWeaponBeyondTheHerosSkillsSaysWhatItNeedsAndCosts)
{
    give({"sabre"});
    openBag();
    const GameObject& well = pilot.object("InventoryList/details_well");
    for (const auto& [language, hint] : {std::pair{"en", "A third less damage until you have Dexterity 13, Speed 11"},
             {"de", "Ein Drittel weniger Schaden, bis du Geschick 13, Tempo 11 hast"}}) {
        // The language changes while the bag is open, and the click after it has the details
        // written again. The German sentence also tests whether the hint still fits in the well.
        LanguageManager::Instance().ChangeLanguage(language);
        pilot.wait(2.5f); // A click soon after the last would use it.
        pilot.click("ITEMS/sabre");
        EXPECT_EQ(pilot.text("InventoryList/item_info/half_damage/hint"), hint);
        EXPECT_TRUE(layout::liesWithin(
            layout::drawnTree(pilot.object("InventoryList/item_info/half_damage")), layout::drawn(well)));
    }
}

/// The catalog's figures stay where they were, but what the weapon does is the fight's own sum for this hero.
TEST_F(InventoryTest, EveryViewOfAWeaponShowsTheBlowThatTheFightDraws)
{
    give({"knife"});
    openBag();
    putInSlot("knife", 1);
    // The knife's own figures are 6 - 9, and he is short of the dexterity 7 that it needs. A third
    // off gives 4 and 6, so the slot shows 4 - 6, while the details keep the catalog's line and
    // put his own blow beside it.
    EXPECT_EQ(pilot.text("WeaponsChanger/item_1/item_param"), "Damage: 4 - 6");
    pilot.wait(2.5f); // A click soon after the last would use it.
    pilot.click("ITEMS/knife");
    EXPECT_EQ(pilot.text("InventoryList/item_info/item_param"), "Damage: 6 - 9");
    EXPECT_EQ(pilot.text("InventoryList/item_info/item_blow"), "In your hands: 4 - 6") << "a third off: dex(7)";
    // This reference is used again after the bag has been closed and reopened, so the test counts
    // on the bag keeping its objects between openings.
    const GameObject& details = pilot.object("InventoryList/item_info");
    for (const std::string_view neighbour : {"item_skills", "half_damage"})
        EXPECT_TRUE(layout::keepApart(details.child("item_blow"), details.child(neighbour))) << neighbour;

    hero().model().getSpecs().saveValue("dexterity", 9);
    const FightRules::DamageRange mastered = FightRules::blowRange("knife");
    // Makes sure that dexterity 9 really raised the blow above the catalog's 6. If it had not, the
    // comparisons below could pass without showing any bonus at all.
    ASSERT_GT(mastered.lowest, 6) << "the bonus of his dexterity";
    // The raised skill reaches the slot and the details through a new opening of the bag, where
    // their texts are written again.
    closeBag();
    openBag();
    EXPECT_EQ(pilot.text("WeaponsChanger/item_1/item_param"),
        "Damage: " + Items::damageRange(mastered.lowest, mastered.highest));
    pilot.click("ITEMS/knife");
    EXPECT_EQ(pilot.text("InventoryList/item_info/item_blow"),
        "In your hands: " + Items::damageRange(mastered.lowest, mastered.highest));
    // The half damage mark gives way to the bonus once he masters the knife, so the line of his
    // blow must now keep clear of that one.
    EXPECT_TRUE(layout::keepApart(details.child("item_blow"), details.child("bonus")));
}

/// The changer marks the slot whose weapon is in his hand; the bag's slots, which choose what goes in them, mark none.
TEST_F(InventoryTest, OnlyTheChangerMarksTheWeaponInHand)
{
    give({"knife"});
    openBag();
    putInSlot("knife", 1);
    for (const int slot : {1, 2})
        EXPECT_FALSE(pilot.isShown(fmt::format("InventoryList/WeaponsChanger/item_{}/selected", slot))) << slot;
    closeBag();
    post(Notifications::SHOW_WEAPONS_CHANGER);
    // Takes each slot in hand in turn and looks at both marks, so a mark left behind on the other
    // slot fails as surely as a missing one.
    for (const int inHand : {1, 2}) {
        pilot.click(fmt::format("UI/WeaponsChanger/item_{}", inHand));
        for (const int slot : {1, 2}) {
            EXPECT_EQ(pilot.isShown(fmt::format("UI/WeaponsChanger/item_{}/selected", slot)), slot == inHand)
                << slot << " with " << inHand << " in hand";
        }
    }
}

TEST_F(InventoryTest, NoWeaponChangesDuringAnExchange)
{
    give({"knife"});
    openBag();
    putInSlot("knife", 1);
    closeBag();
    post(Notifications::SHOW_WEAPONS_CHANGER);

    FightProbe::beginExchange();
    pilot.click("UI/WeaponsChanger/item_2");
    // The click on the second slot came in the middle of an exchange, so the knife is still in his
    // hand.
    EXPECT_EQ(hands(), "knife|hands|knife");
    FightProbe::endExchange();
    pilot.click("UI/WeaponsChanger/item_2");
    EXPECT_EQ(hands(), "knife|hands|hands");
    // Takes the knife back in hand, so that the second half begins with a weapon in use for the
    // bin to take away.
    pilot.click("UI/WeaponsChanger/item_1");

    openBag();
    FightProbe::beginExchange();
    // Binning the knife in the middle of an exchange is the harder case: the thing goes from the
    // bag while he is still striking with it.
    pilot.click("ITEMS/knife");
    pilot.click("InventoryList/trash");
    closeBag();
    FightProbe::endExchange();
    // Lets the game run on after the exchange has ended, so that he can put the knife down before
    // his hands are read.
    pilot.step(2);
    EXPECT_EQ(hands(), "hands||hands") << "he lets go of it once the exchange is over";
}

TEST_F(InventoryTest, SkillPointsAreSpentUntilNoneIsLeft)
{
    // Two points, spent on two skills, reach zero exactly, which is where the plus signs and the
    // tab's icon have to change.
    hero().model().getSpecs().saveValue("free_skill_points", 2);
    openBag("skills");
    const Sprite& tabIcon = pilot.object("tabs/skills/icon").require<Sprite>();
    EXPECT_EQ(tabIcon.spriteName(), "levelup_active");

    pilot.click("CharacterSpecifications/strength/plus");
    // The text already counts the new point: strength is now 6, and 2% for each level makes 12%.
    // Accuracy 6 at 1.5% a level makes the 9% below.
    EXPECT_EQ(pilot.text("CharacterSpecifications/description/one"), "Chance of a powerful blow: 12%");
    pilot.click("CharacterSpecifications/accuracy/plus");
    EXPECT_EQ(pilot.text("CharacterSpecifications/description/one"), "+9% chance to hit");
    // Looks at a skill that was not touched, since the plus signs go from all skills when the
    // points run out, not just from the one used last.
    EXPECT_FALSE(pilot.isShown("CharacterSpecifications/speed/plus"));
    EXPECT_EQ(tabIcon.spriteName(), "levelup_passive");

    quitAndContinue();
    openBag("skills");
    EXPECT_EQ(pilot.text("CharacterSpecifications/strength/value"), "Strength: 6");
    EXPECT_EQ(pilot.text("CharacterSpecifications/points/text"), "Skill points: 0");
}

TEST_F(InventoryTest, TheGamblersPointIsWorthOneToEight)
{
    // Enough clicks for all eight gains to turn up. If the draws are even, the chance that 60 of
    // them miss any one value is below 0.3%.
    constexpr int points = 60;
    SettingsManager::getI().setPassivePerk(Perks::randomSkills);
    hero().model().getSpecs().saveValue("free_skill_points", points);
    openBag("skills");
    std::set<int> gains;
    for (int point = 0; point < points; ++point) {
        // Read before each click, because a single point can raise the skill by more than one; the
        // difference is what that point was worth.
        const int before = hero().model().getSpecs().getInt("speed");
        pilot.click("CharacterSpecifications/speed/plus");
        gains.insert(hero().model().getSpecs().getInt("speed") - before);
    }
    // The set holds its values sorted and without repeats, so this demands exactly 1 to 8: a gain
    // of 0 or 9 fails, and so does a value that never came.
    EXPECT_THAT(gains, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(InventoryTest, ThePhotographChangesOnlyThePlainEnding)
{
    give({"maniac_photo"});
    // With the photograph in the bag, end_1 has turned into end_2 by the time the skills page is
    // open, while end_3 stays. The photograph is given once and serves both passes.
    for (const auto& [planned, reached] : {std::pair{"end_1", "end_2"}, {"end_3", "end_3"}}) {
        CutscenesManager::getI().setCurrentCutscene(planned);
        openBag("skills");
        EXPECT_EQ(CutscenesManager::getI().getCurrentCutscene(), reached);
        // The photograph also gives him his trade as a name; without it the same label reads "The
        // Guest".
        EXPECT_EQ(pilot.text("CharacterSpecifications/name"), "Mechanic");
        closeBag();
    }
}

// Resting on a skill tells what it gives, the weapons' share too where it has one, and leaving it hides that.
TEST_F(InventoryTest, EachSkillTellsWhatItGivesWhileThePointerRestsOnIt)
{
    // One object collects the four skills, and the saveValue at the end has to store the three set
    // before it as well, since the texts below are worked out from all of them.
    DbObject specs = hero().model().getSpecs();
    specs.setDataValue("speed", 2);
    specs.setDataValue("dexterity", 4);
    specs.setDataValue("strength", 6);
    specs.saveValue("accuracy", 8);
    openBag("skills");
    struct Case {
        std::string_view skill, effect, weapons;
    };
    // Each skill's level times its factor, and half of it for the weapons that need it.
    for (const Case& c : {Case{"speed", "Chance of an extra turn: 3%", "+1 damage with weapons that need speed (spd)"},
             Case{"dexterity", "+6% chance to dodge", "+2 damage with weapons that need dexterity (dex)"},
             Case{"strength", "Chance of a powerful blow: 12%", "+3 damage with weapons that need strength (str)"},
             Case{"accuracy", "+12% chance to hit", ""}}) {
        pilot.hover(pilot.object(fmt::format("CharacterSpecifications/{}", c.skill)));
        pilot.step();
        EXPECT_EQ(pilot.text("CharacterSpecifications/description/one"), c.effect) << c.skill;
        const std::string two = "CharacterSpecifications/description/two";
        // A hidden line counts as an empty text, so accuracy must hide its second line rather than
        // leave the one of the skill before it.
        EXPECT_EQ(pilot.isShown(two) ? pilot.text(two) : "", c.weapons) << c.skill;
        pilot.hover(pilot.object("Inventory/tabs/skills"));
        pilot.step();
        EXPECT_FALSE(pilot.isShown("CharacterSpecifications/description")) << c.skill;
    }
}

// The details name what each kind of thing does: a weapon its damage and the skills that it needs, food and medicine
// what they give, spoiled food its risk, and a weapon that he masters its bonus.
TEST_F(InventoryTest, TheDetailsTellWhatEachKindOfThingDoes)
{
    struct Case {
        std::string_view item, param, skills, description, bonus;
    };
    // The knife and the sabre ask for more than he has, so they show no bonus. The bottle asks for
    // nothing and counts as mastered, with a bonus of nothing that is still written out as "+0".
    for (const Case& c : {Case{"knife", "Damage: 6 - 9", "dex(7) ", "", ""},
             Case{"sabre", "Damage: 14 - 20", "dex(13) spd(11)", "", ""}, Case{"bottle", "Damage: 4 - 9", "", "", "+0"},
             Case{"overdue_meat", "Food: 14", "", "50% chance of losing 8 health.", ""},
             Case{"water", "Food: 5", "", "Still. Very still.", ""},
             Case{"small_med", "Health: 25", "", "Add a bandage to make a proper kit.", ""}}) {
        SCOPED_TRACE(c.item);
        // Each pass starts from an empty bag, so the thing clicked is the one thing in it.
        db().clearTable("character_inventory");
        giveItem(c.item);
        openBag();
        pilot.wait(2.5f); // A click soon after the last would use it.
        pilot.click(fmt::format("ITEMS/{}", c.item));
        // Gives an empty text for a line that is hidden, so a line that should not be there and
        // one that has stayed from another thing are told apart by the same comparison.
        const auto line = [this](std::string_view name) {
            const std::string path = fmt::format("InventoryList/item_info/{}", name);
            return pilot.isShown(path) ? pilot.text(path) : "";
        };
        EXPECT_EQ(line("item_param"), c.param);
        EXPECT_EQ(line("item_skills"), c.skills);
        EXPECT_EQ(line("item_description"), c.description);
        EXPECT_EQ(line("bonus/TextMesh0"), c.bonus);
        closeBag();
    }
}

// The bag sorts its things under their headings, weapons first, and shows only the headings that have something; a
// weapon chosen offers the hand slots, and food or medicine the mouth.
TEST_F(InventoryTest, TheBagSortsItsThingsUnderTheirHeadingsAndOffersWhatEachAllows)
{
    db().clearTable("character_inventory");
    openBag();
    EXPECT_TRUE(pilot.isShown("InventoryList/empty"));
    closeBag();

    give({"wires", "small_med", "water", "knife"});
    openBag();
    EXPECT_FALSE(pilot.isShown("InventoryList/empty"));
    // Heights grow upwards, so a greater value stands higher in the list. Headings are found by
    // their object names: "Healthy" is the one that reads "Food and medicine:".
    const auto top
        = [this](std::string_view name) { return pilot.object("ITEMS/" + std::string(name)).localPosition.y; };
    const auto headings = [this] {
        std::vector<std::string> texts;
        for (const GameObject* child : pilot.object("ITEMS").children()) {
            // Headings and cells are children of the same object. Those taken here have a "text"
            // child and are active, so a heading that is hidden for want of things is passed over.
            if (child->find("text") && child->isActive())
                texts.push_back(pilot.text(child->path() + "/text"));
        }
        return texts;
    };
    EXPECT_THAT(headings(), testing::ElementsAre("Weapons:", "Food and medicine:", "Other:"));
    EXPECT_GT(top("Weapons"), top("knife"));
    EXPECT_GT(top("knife"), top("Healthy"));
    EXPECT_GT(top("Healthy"), top("water"));
    // The same height means the same row, so medicine has no heading or row of its own here.
    EXPECT_EQ(top("water"), top("small_med")) << "food and medicine share a heading";
    EXPECT_GT(top("small_med"), top("Other"));
    EXPECT_GT(top("Other"), top("wires"));

    struct Case {
        std::string_view item;
        bool offersSlots, offersMouth;
    };
    // Going from one kind to the next also shows that each choice takes away what the last one
    // offered.
    for (const Case& c : {Case{"knife", true, false}, Case{"water", false, true}, Case{"small_med", false, true},
             Case{"wires", false, false}}) {
        pilot.wait(2.5f); // A click soon after the last would use it.
        pilot.click(fmt::format("ITEMS/{}", c.item));
        EXPECT_EQ(pilot.isShown("InventoryList/WeaponsChanger/item_1/plus"), c.offersSlots) << c.item;
        EXPECT_EQ(pilot.isShown("CharacterInfo/eat"), c.offersMouth) << c.item;
    }

    closeBag();
    for (const char* gone : {"knife", "small_med", "wires"})
        hero().model().removeInventoryItem(gone);
    openBag();
    // Only the water is left, so the headings of the weapons and the other things must go when the
    // bag is laid out again.
    EXPECT_THAT(headings(), testing::ElementsAre("Food and medicine:"));
}

// The bag's button opens it at the things, and the I key where the player left it; only the page shown has its tab
// marked.
TEST_F(InventoryTest, TheBagOpensAtItsThingsOrWhereItWasLeft)
{
    // Returns names rather than a single one, so that two tabs marked at once, or none, would show
    // in the comparison.
    const auto marked = [this] {
        std::vector<std::string> tabs;
        for (const GameObject* tab : pilot.object("Inventory/tabs").children()) {
            if (tab->child("active").isActive())
                tabs.push_back(tab->name());
        }
        return tabs;
    };
    openBag("journal");
    EXPECT_THAT(marked(), testing::ElementsAre("journal"));
    EXPECT_TRUE(pilot.isShown("Inventory/Journal"));
    closeBag();
    // The key carries no page of its own, so the journal can come back only if the bag remembers
    // where it was left.
    pilot.key(Key::I);
    EXPECT_THAT(marked(), testing::ElementsAre("journal"));
    EXPECT_TRUE(pilot.isShown("Inventory/Journal"));
    closeBag();

    // The journal was the page left last, so this shows that the button does not go by it.
    pilot.click("CharacterInfo/Bag");
    EXPECT_THAT(marked(), testing::ElementsAre("inventory"));
    EXPECT_TRUE(pilot.isShown("Inventory/InventoryList"));
    EXPECT_FALSE(pilot.isShown("Inventory/Journal"));
}

// A hand slot marks a weapon beyond his skills, or the bonus of one that he masters, where it has any.
TEST_F(InventoryTest, AHandSlotMarksAWeaponsBonusOrItsLack)
{
    struct Case {
        std::string_view weapon;
        int dexterity;
        bool isHalf;
        std::string_view bonus; ///< "" where none is shown.
    };
    // The knife needs dexterity 7: at 6 it is halved, at 9 it gains half of 9, which is 4.5. The
    // bottle needs no skill, and here its bonus of nothing is left out, unlike in the details,
    // where it reads "+0".
    for (const Case& c : {Case{"knife", 6, true, ""}, Case{"knife", 9, false, "+4.5"}, Case{"bottle", 6, false, ""}}) {
        SCOPED_TRACE(fmt::format("{} at dexterity {}", c.weapon, c.dexterity));
        hero().model().getSpecs().saveValue("dexterity", c.dexterity);
        give({c.weapon});
        openBag();
        putInSlot(c.weapon, 1);
        const std::string slot = "InventoryList/WeaponsChanger/item_1";
        EXPECT_EQ(pilot.isShown(slot + "/half_damage"), c.isHalf);
        EXPECT_EQ(pilot.isShown(slot + "/bonus") ? pilot.text(slot + "/bonus/TextMesh0") : "", c.bonus);
        closeBag();
        pilot.wait(2.5f); // A click soon after the last would use it.
    }
}

TEST_F(InventoryTest, ATabLightsUpUnderThePointerAndGoesBackToItsOwnColourAfter)
{
    openBag();
    const GameObject& tab = pilot.object("Inventory/tabs/skills");
    const Label& text = tab.child<Label>("text");
    // A copy, while the label is held by reference: its colour changes under the pointer, and this
    // keeps the one to come back to.
    const Color own = text.color;
    pilot.hover(tab);
    pilot.step();
    EXPECT_NE(text.color, own);
    // The corner is away from the tab, so the pointer leaves it without resting on another tab
    // whose colour might confuse the result.
    pilot.move({0, 0});
    pilot.step();
    EXPECT_EQ(text.color, own);
}

// The details well goes back to its hint whenever the bag is laid out anew: once the chosen thing is used up, and
// when the bag is opened again; the thing chosen is then chosen no more.
TEST_F(InventoryTest, TheDetailsGoBackToTheHintWhenTheBagIsLaidOutAnew)
{
    give({"water", "wood"});
    hero().model().setFood(40);
    openBag();
    const auto isHintShown
        = [this] { return pilot.isShown("InventoryList/hint") && !pilot.isShown("InventoryList/item_info"); };
    ASSERT_TRUE(isHintShown()) << "nothing is chosen yet";

    pilot.click("ITEMS/water");
    ASSERT_FALSE(isHintShown());
    // The last water is eaten, so the thing that the details describe no longer exists and they
    // have nothing left to show.
    pilot.click("CharacterInfo/eat");
    EXPECT_EQ(countInBag("water"), 0);
    EXPECT_TRUE(isHintShown()) << "the water is gone";

    pilot.click("ITEMS/wood");
    ASSERT_FALSE(isHintShown());
    closeBag();
    openBag();
    EXPECT_TRUE(isHintShown()) << "opened again";
    // There is no wait here on purpose of the check: had the choice outlived the reopening, this
    // click could count as the second one on the wood.
    pilot.click("ITEMS/wood");
    EXPECT_FALSE(isHintShown()) << "one click chooses it again, and does not put it to use";
}

/// The skills page reads his level, his experience against the next level's, and his points, lit while he has any
/// to spend; without the whole photograph he is only the guest.
TEST_F(InventoryTest, TheSkillsPageReadsHisLevelExperienceAndPoints)
{
    struct Case {
        int level, experience, nextLevelAt, points;
    };
    // The first case has points to spend and the second has none, so both looks of the page are
    // seen. The bar should stand at 120/200 = 0.6 and at 50/400 = 0.125.
    for (const Case& c : {Case{3, 120, 200, 2}, Case{4, 50, 400, 0}}) {
        SCOPED_TRACE(c.level);
        DbObject specs = hero().model().getSpecs();
        specs.setDataValue("level_num", c.level);
        specs.setDataValue("experience_points", c.experience);
        specs.setDataValue("experience_points_max", c.nextLevelAt);
        specs.saveValue("free_skill_points", c.points);
        openBag("skills");
        EXPECT_EQ(pilot.text("CharacterSpecifications/name"), "The Guest");
        EXPECT_EQ(pilot.text("CharacterSpecifications/level"), fmt::format("Level: {}", c.level));
        EXPECT_EQ(
            pilot.text("CharacterSpecifications/experience/text"), fmt::format("{}/{}", c.experience, c.nextLevelAt));
        EXPECT_FLOAT_EQ(pilot.object("CharacterSpecifications/experience").require<ProgressBar>().value(),
            static_cast<float>(c.experience) / static_cast<float>(c.nextLevelAt));
        EXPECT_EQ(pilot.text("CharacterSpecifications/points/text"), fmt::format("Skill points: {}", c.points));
        const bool isLit = c.points > 0;
        // Without points, the text and the box behind it take the same plate colour; with points,
        // each has its own shade of teal.
        EXPECT_EQ(pilot.object("CharacterSpecifications/points/text").require<Label>().color,
            isLit ? Palette::teal : Palette::plate);
        EXPECT_EQ(pilot.object("CharacterSpecifications/points").require<Sprite>().color,
            isLit ? Palette::darkTeal : Palette::plate);
        for (const char* skill : {"speed", "dexterity", "strength", "accuracy"})
            EXPECT_EQ(pilot.isShown(fmt::format("CharacterSpecifications/{}/plus", skill)), isLit) << skill;
        closeBag();
    }
}

/// The bag's cells are used again for whatever the bag holds next: once a thing has gone, each cell shows the picture
/// and count of the thing it stands for now, and none keeps the one before.
TEST_F(InventoryTest, EachCellShowsItsOwnThingAfterTheBagChanges)
{
    db().clearTable("character_inventory");
    give({"knife", "f1_apple", "f1_apple", "wood", "rag"});
    const auto cells = [this] {
        std::vector<std::string> shown;
        for (const GameObject* cell : pilot.object("InventoryList/ScrollableArea/Content/ITEMS").children()) {
            // Passes over the headings, which have no item component, and spare cells that are
            // switched off.
            if (!cell->get<UI_PC_InventoryItem>() || !cell->isActive())
                continue;
            // The counter is added to the picture's name without a gap, so two apples read
            // "f1_apple:f1_applex2", and a single one has no ending at all.
            const std::string counter
                = cell->child("counter").isActive() ? "x" + pilot.text(cell->path() + "/counter") : "";
            shown.push_back(cell->name() + ":" + cell->child<Sprite>("icon").spriteName() + counter);
        }
        // Sorted, so that the comparison does not depend on the order in which the cells are used
        // again.
        std::ranges::sort(shown);
        return shown;
    };
    openBag();
    EXPECT_THAT(cells(), testing::ElementsAre("f1_apple:f1_applex2", "knife:knife", "rag:rag", "wood:wood"));
    closeBag();
    hero().model().removeInventoryItem("knife");
    // Takes one of the two apples, so its cell stays but must drop the counter, while the knife's
    // cell goes altogether.
    hero().model().removeInventoryItem("f1_apple");
    openBag();
    EXPECT_THAT(cells(), testing::ElementsAre("f1_apple:f1_apple", "rag:rag", "wood:wood"));
}

/// Each tab shows its own page alone, and is the one tab lit while its page is open, the others' icons dimmed.
TEST_F(InventoryTest, EachTabOpensItsOwnPageAloneAndDimsTheOtherTabs)
{
    const std::pair<std::string_view, std::string_view> tabs[]{{"skills", "Inventory/CharacterSpecifications"},
        {"inventory", "Inventory/InventoryList"}, {"craft", "Inventory/Craft"}, {"journal", "Inventory/Journal"},
        {"tapes", "Inventory/Dictaphone"}};
    // Looks at all five tabs for each one opened, so a page that stays open behind the new one is
    // caught, as is a tab that stays lit.
    const auto expectOpen = [&](std::string_view open) {
        for (const auto& [tab, page] : tabs) {
            const bool isOpen = tab == open;
            const std::string path = fmt::format("Inventory/tabs/{}", tab);
            EXPECT_EQ(pilot.isShown(page), isOpen) << tab << " with " << open;
            EXPECT_EQ(pilot.isShown(path + "/active"), isOpen) << tab << " with " << open;
            EXPECT_FLOAT_EQ(pilot.object(path + "/icon").require<Sprite>().color.a, isOpen ? 1 : 0.3f) << tab;
        }
    };
    // The bag is not closed between passes, so each opening has the page of the one before it to
    // replace.
    for (const auto& [tab, page] : tabs) {
        openBag(tab);
        expectOpen(tab);
    }
}

// The bin's icon takes its resting grey once the pointer has left it, and the pointer over it again changes nothing.
TEST_F(InventoryTest, TheBinGreysOnceThePointerLeavesIt)
{
    give({"knife"});
    openBag();
    pilot.click("ITEMS/knife");
    ASSERT_TRUE(pilot.isShown("InventoryList/trash"));
    const auto tint = [this] { return pilot.object("InventoryList/trash/icon").require<Sprite>().color; };
    constexpr Color resting = Color::bytes(178, 178, 178, 0.5f);
    for (int pass = 0; pass < 2; ++pass) {
        pilot.hover(pilot.object("InventoryList/trash"));
        // On the first pass the icon still has the default colour, as no pointer has left it yet.
        // From then on it is grey, and hovering does not bring the first colour back.
        EXPECT_EQ(tint(), pass == 0 ? Color{} : resting) << pass;
        pilot.move({-1000, -1000});
        pilot.step();
        EXPECT_EQ(tint(), resting) << pass;
    }
    // Moving over the bin and away again, without a click, must not throw the chosen knife out.
    EXPECT_EQ(countInBag("knife"), 1);
}

/// The gauges beside the bag read what he has as soon as the bag opens, and again after each thing that he eats or
/// takes from it there, the poison mark going with the antidote.
TEST_F(InventoryTest, TheGaugesBesideTheBagFollowWhatHeUsesFromIt)
{
    give({"water", "small_med", "antidote"});
    hero().model().setFood(40);
    hero().model().setHealth(40);
    hero().model().setIsPoison(true);
    openBag();
    struct Step {
        std::string_view used;
        std::string food, health;
        bool isPoisoned;
    };
    // The steps build on one another and nothing is reset between them: water adds 5 food, 40 to
    // 45; small_med 25 health, 40 to 65; the antidote 10 more, to 75, and clears the poison. The
    // first step uses nothing and reads the gauges as the bag opens.
    for (const auto& [used, food, health, isPoisoned] :
        {Step{"", "40 / 100", "40 / 100", true}, Step{"water", "45 / 100", "40 / 100", true},
            Step{"small_med", "45 / 100", "65 / 100", true}, Step{"antidote", "45 / 100", "75 / 100", false}}) {
        SCOPED_TRACE(used.empty() ? "the bag opened" : used);
        if (!used.empty())
            doubleClick(fmt::format("ITEMS/{}", used));
        EXPECT_EQ(pilot.text("CharacterInfo/food/bar/text"), food);
        EXPECT_EQ(pilot.text("CharacterInfo/health/bar/text"), health);
        EXPECT_EQ(pilot.isShown("CharacterInfo/poison"), isPoisoned);
    }
}

} // namespace
} // namespace vantor
