/*
 * Tests the hero's powers: the active ones, used through the perks manager, whose charge is read
 * back as text, and the passive ones, which work at the start of a game or as he takes steps. The
 * tests set the hero's model and settings directly, use a power or count steps, and compare model,
 * database and scene. Passive powers that shape the start have to be set before the house is
 * loaded. What happens over time, such as an arrival or a change of weapon, needs the pilot to run
 * the game for a while first.
 */
#include "core/saves/SavesManager.h"
#include "core/saves/SettingsManager.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Scenes.h"
#include "hotel/building/Floor.h"
#include "hotel/building/Places.h"
#include "hotel/hero/WeaponsControl.h"
#include "hotel/progression/PerksManager.h"
#include "hotel/progression/VipUpgradesManager.h"
#include "support/Dice.h"
#include "support/HouseTest.h"

namespace vantor {
namespace {

using testing::ElementsAreArray;

class PerksTest : public HouseTest {
protected:
    static PerksManager& perks() { return PerksManager::getI(); }
    // Either a word such as ready, used or prepared, or the number of steps still to take until
    // the power is ready.
    static std::string charge() { return perks().getStateOfCurrentActivePerk(); }

    // Makes the power ready whatever its state, so a test of a spent or refused power has to call
    // useActivePerk itself the second time.
    static void use(std::string_view perk)
    {
        SettingsManager::getI().setActivePerk(perk);
        perks().setStateForCurrentActivePerk(Perks::ready);
        perks().useActivePerk();
    }

    // Tells the manager of steps without walking the hero anywhere, so his floor is the one that
    // the test has set.
    static void takeSteps(int count)
    {
        for (int i = 0; i < count; ++i)
            perks().characterPathIteration();
    }
};

TEST_F(PerksTest, EachPowerIsSpentAndRechargesInItsOwnWay)
{
    struct Case {
        std::string_view perk;
        std::string_view afterUse;
        std::string_view after50Steps;
    };
    loadHouse();
    // A number falls by one with each step: 100 is at 50 after 50 steps, and 50 becomes ready. The
    // states used and prepared do not change with steps.
    for (const auto& [perk, afterUse, after50Steps] :
        {Case{Perks::freeSteps, "100", "50"}, {Perks::meal, "used", "used"}, {Perks::firstAid, "used", "used"},
            {Perks::homeUpgrade, "used", "used"}, {Perks::lockpick, "prepared", "prepared"},
            {Perks::revealFloors, "50", "ready"}, {Perks::sureKill, "prepared", "prepared"},
            {Perks::skillReset, "used", "used"}, {Perks::magicBox, "50", "ready"}}) {
        use(perk);
        EXPECT_EQ(charge(), afterUse) << perk;
        takeSteps(50);
        EXPECT_EQ(charge(), after50Steps) << perk;
    }
}

TEST_F(PerksTest, TheMealAndTheFirstAidGiveTheirWholePortionOnce)
{
    loadHouse();
    CharacterData& body = hero().model();
    // The maxima are high enough to cut nothing off: first aid gives 50 health, from 20 to 70, and
    // the meal 100 food, from 10 to 110.
    body.setMaxHealth(200);
    body.setHealth(20);
    body.setMaxFood(300);
    body.setFood(10);
    use(Perks::firstAid);
    use(Perks::meal);
    EXPECT_EQ(std::pair(body.health(), body.food()), std::pair(70.f, 110.f));

    perks().useActivePerk(); // Used up now.
    // Each power keeps its own charge, so switching back to first aid finds it still used.
    SettingsManager::getI().setActivePerk(Perks::firstAid);
    perks().useActivePerk();
    EXPECT_EQ(std::pair(body.health(), body.food()), std::pair(70.f, 110.f));
}

TEST_F(PerksTest, RevealingShowsTheFloorsAroundButNeitherHomeNorTheLobby)
{
    loadHouse();
    std::vector<int> expected;
    // Revealed floors stay known, so the expected list grows from case to case. It stays sorted,
    // as the scan below needs, because the map runs from the lowest floor up.
    for (const auto& [floor, revealed] :
        std::map<int, std::vector<int>>{{1, {2}}, {2, {3}}, {50, {49, 50, 51}}, {100, {99}}}) {
        hero().model().setFloorName(floorNameOf(floor));
        use(Perks::revealFloors);
        std::ranges::copy(revealed, std::back_inserter(expected));
        std::vector<int> known;
        for (int number = 2; number <= topFloorNumber; ++number) {
            if (Floor::recordOf(number)->getBool("left_known"))
                known.push_back(number);
        }
        EXPECT_THAT(known, ElementsAreArray(expected)) << floor;
    }
    pilot.step();
    EXPECT_FALSE(room(50, "right").find("unknown"));
    EXPECT_TRUE(room(52, "right").find("unknown"));
}

/// The ride costs a hunger step, as the lift's does; a starving hero whom it leaves without health dies of it then,
/// even when he is taken to the hall that he stands in, and so enters no room.
TEST_F(PerksTest, ATeleportThatCostsTheLastHealthEndsTheGame)
{
    placeHero(50);
    SettingsManager::getI().setActivePerk(Perks::teleport);
    // Only made ready here; the click on the corner button below uses it.
    perks().setStateForCurrentActivePerk(Perks::ready);
    DbObject character = db().first("character");
    character.setDataValue("food", 0);
    character.saveValue("health", 0.1f);
    loadHouse();
    pilot.click(pilot.object("UI/corner/active"));
    EXPECT_TRUE(pilot.stepUntil([] { return Scenes::currentName() == "Death"; }, 1));
}

TEST_F(PerksTest, TheTeleportIsNotSpentWhereItWouldStrandTheHero)
{
    loadHouse();
    hero().hold(Hold::lift);
    use(Perks::teleport);
    EXPECT_EQ(charge(), "ready");
    hero().letGo(Hold::lift);
    // A refusal leaves the power ready, so it can be tried again here, and at last work from home,
    // without being recharged.
    hero().model().setFloorName("floor_-2");
    perks().useActivePerk();
    EXPECT_EQ(charge(), "ready");

    hero().model().setFloorName(homeName);
    perks().useActivePerk();
    pilot.wait(1);
    EXPECT_EQ(hero().model().floorName(), "floor_50");
    EXPECT_NEAR(hero().object().position().y, room(50).child("waypoint").position().y, 1);
    EXPECT_NE(charge(), "ready");
}

TEST_F(PerksTest, TheMagicBoxNeverLeavesADebtOfFood)
{
    loadHouse();
    // The surprise is left to chance, so it is tried often: a loss of food is one of seven, and 40
    // tries miss it about once in 500. A portion of 25 is more than the 10 he has.
    for (int i = 0; i < 40; ++i) {
        hero().model().setHealth(100);
        hero().model().setFood(10);
        use(Perks::magicBox);
        ASSERT_GE(hero().model().food(), 0);
    }
}

TEST_F(PerksTest, TheSkillResetGivesBackWhatWasSpent)
{
    loadHouse();
    // Strength stands 6 over the 5 it returns to, so 2 + 6 = 8 points are free. Under randomSkills
    // strength falls back as well, but nothing is given for it and the 2 remain.
    for (const auto& [passive, points] : {std::pair{Perks::slowHunger, 8}, {Perks::randomSkills, 2}}) {
        SettingsManager::getI().setPassivePerk(passive);
        DbObject specs = hero().model().getSpecs();
        specs.setDataValue("level_num", 3);
        specs.setDataValue("strength", 11);
        specs.saveValue("free_skill_points", 2);
        use(Perks::skillReset);
        EXPECT_EQ(hero().model().getSpecs().getInt("free_skill_points"), points) << passive;
        EXPECT_EQ(hero().model().getSpecs().getInt("strength"), 5);
    }
}

TEST_F(PerksTest, HomeUpgradesOpenRecipesAndStopAtTheirMaximum)
{
    SettingsManager::getI().setPassivePerk(Perks::comfortableHome);
    loadHouse();
    VipUpgradesManager& upgrades = VipUpgradesManager::getI();
    const auto canCook = [&upgrades] {
        const DbObject recipe = db().require("craft", "need", "2_kitchen");
        return upgrades.isCanCraftThisRecipe(recipe.getDataValue("result_identity"), db().first("home_progress"));
    };
    EXPECT_FALSE(canCook());
    upgrades.crafted("kitchen_2");
    EXPECT_TRUE(canCook());
    // Crafting a level removes its recipe from the table and makes that of the next level known.
    EXPECT_FALSE(db().getDataFromTable("craft", "result_identity", "kitchen_2"));
    EXPECT_TRUE(db().require("craft", "result_identity", "kitchen_3").getBool("is_known"));

    for (int i = 0; i < 6; ++i) // One more than there are levels left.
        use(Perks::homeUpgrade);
    for (const char* upgrade : {"bed", "table", "door", "kitchen"})
        EXPECT_EQ(upgrades.getNextLevelByUpgradeName(upgrade), upgrades.getMaxLevelByUpgradeName(upgrade)) << upgrade;
}

TEST_F(PerksTest, ALeakyBagLosesEvenTheWeaponInHand)
{
    SettingsManager::getI().setPassivePerk(Perks::leakyBag);
    loadHouse();
    hero().model().addInventoryItem("chair_leg");
    hero().model().setFightingItemFirst("chair_leg");
    hero().changeWeapon("chair_leg");
    pilot.wait(2);

    // The bag loses a thing on the tenth step, so nine change nothing.
    takeSteps(9);
    EXPECT_TRUE(hero().model().holds("chair_leg"));
    takeSteps(1);
    EXPECT_FALSE(hero().model().holds("chair_leg"));
    EXPECT_EQ(hero().model().currentWeapon(), bareHands);
    EXPECT_EQ(hero().weaponsControl->currentWeaponName(), bareHands);
}

TEST_F(PerksTest, OnlyANewDepthRaisesTheFrailHerosHealth)
{
    SettingsManager::getI().setPassivePerk(Perks::depthHealth);
    loadHouse();
    // The maximum is 60 plus 10 for each full ten floors below 100: floor 89 gives 70 and 2 gives
    // 150, and health is filled up to it. Floors 95 and 85 reach no new ten. Floor 1 counts as no
    // depth, else floor 2 after it would be no deeper and give nothing.
    for (const auto& [floor, health, maximum] :
        {std::tuple{99, 10, 60}, {89, 70, 70}, {95, 10, 70}, {85, 10, 70}, {1, 10, 70}, {2, 150, 150}}) {
        hero().model().setHealth(10);
        hero().model().setFloorName(floorNameOf(floor));
        takeSteps(1);
        EXPECT_EQ(hero().model().health(), health) << floor;
        EXPECT_EQ(hero().model().maxHealth(), maximum) << floor;
    }
}

TEST_F(PerksTest, TheFrailStartIsAtHomeAndAContinueBelowItHealsNothing)
{
    SettingsManager::getI().setPassivePerk(Perks::depthHealth);
    loadHouse();
    EXPECT_EQ(hero().model().maxHealth(), 60);
    EXPECT_EQ(hero().model().health(), 60);

    // Hurt in the first room after a Continue, which counts no depth, and left there.
    hero().model().setHealth(25);
    placeHero(99);
    // The start had filled health to 60; were it run again by the Continue, the 25 would be gone.
    quitAndContinue();
    EXPECT_EQ(hero().model().health(), 25);
    EXPECT_EQ(hero().model().maxHealth(), 60);
}

TEST_F(PerksTest, UnlocksCountOnlyWhenTheRunEnds)
{
    loadHouse();
    hero().model().setFloorName("floor_59");
    perks().checkForNewPerks();
    // Drops what the check has just found, so that floor 60 below still grants its full eight.
    perks().dontAddNewPerks();
    EXPECT_EQ(perks().getNewPerks().size(), 0u);

    // Each size counts only what the latest check adds: 60 grants eight, 59 two more. The cases
    // build on each other, so their order matters.
    for (const auto& [floor, granted] : {std::pair{60, 8u}, {59, 2u}, {1, 0u}, {9, 10u}}) {
        hero().model().setFloorName(floorNameOf(floor));
        perks().checkForNewPerks();
        EXPECT_EQ(perks().getNewPerks().size(), granted) << floor;
    }
}

TEST_F(PerksTest, ATeleportInTheMiddleOfAWalkLeavesTheHeroStandingAtItsEnd)
{
    placeHero(60);
    loadHouse();
    SettingsManager::getI().setActivePerk(Perks::teleport);
    perks().setStateForCurrentActivePerk(Perks::ready);
    clickRoom(60, "left");
    ASSERT_TRUE(pilot.stepUntil([] { return hero().pathfinder->isMoving; }));
    ASSERT_EQ(hero().state(), Character::ActionState::walk);
    perks().useActivePerk();
    pilot.wait(1);
    EXPECT_EQ(heroPlace(), "floor_50/room_center");
    EXPECT_FALSE(hero().pathfinder->isMoving);
    EXPECT_EQ(hero().state(), Character::ActionState::idle);
    EXPECT_EQ(hero().currentState, "idle");
}

TEST_F(PerksTest, TheMagicBoxHoldsOneOfSevenSurprisesInPortionsOfTwentyFive)
{
    loadHouse();
    SavesManager::getI().difficultyLevelChanged("2"); // which takes experience as it comes
    struct Case {
        int surprise;
        int portions; ///< Or the skill, for the seventh.
        std::string after; ///< Health, food, experience, poison and the four skills.
    };
    // Health and food move by 25 a portion: surprise 0 with 4 portions lifts health from 50 to
    // 150, and surprise 1 with 2 takes it to 0. A portion of experience is 100. For surprise 6 the
    // number picks the skill, 0 for speed and 3 for strength.
    for (const auto& [surprise, portions, after] :
        {Case{0, 1, "75 50 0 0 5555"}, {0, 4, "150 50 0 0 5555"}, {1, 1, "25 50 0 0 5555"}, {1, 2, "0 50 0 0 5555"},
            {2, 1, "50 75 0 0 5555"}, {2, 2, "50 100 0 0 5555"}, {3, 2, "50 0 0 0 5555"}, {4, 1, "50 50 100 0 5555"},
            {5, 1, "50 50 0 1 5555"}, {6, 0, "50 50 0 0 6555"}, {6, 3, "50 50 0 0 5556"}}) {
        CharacterData& body = hero().model();
        // The values are set anew, as the case before may have left health at 0 or poison behind;
        // the high maxima cut nothing off.
        body.setMaxHealth(200);
        body.setHealth(50);
        body.setMaxFood(200);
        body.setFood(50);
        body.setIsPoison(false);
        DbObject specs = body.getSpecs();
        specs.setDataValue("experience_points", 0);
        specs.setDataValue("experience_points_max", 1000);
        for (const char* skill : {"speed", "dexterity", "accuracy", "strength"})
            specs.setDataValue(skill, 5);
        specs.save();
        // The bound is exclusive: skills 0 to 3, health gains of 1 to 4 portions, 1 or 2 for the
        // rest.
        const int bound = surprise == 6 ? 4 : surprise == 0 ? 5 : 3;
        // Over a range one off, another portion or skill comes out.
        perks().rnd = Random(seedWhere([&](Random& dice) {
            return dice.next(7) == surprise && drawsAtEdge(dice, surprise == 6 ? 0 : 1, bound, portions, Beyond::apart);
        }));
        use(Perks::magicBox);

        specs = body.getSpecs();
        EXPECT_EQ(fmt::format("{} {} {} {} {}{}{}{}", body.health(), body.food(), specs.getInt("experience_points"),
                      int(body.isPoison()), specs.getInt("speed"), specs.getInt("dexterity"), specs.getInt("accuracy"),
                      specs.getInt("strength")),
            after)
            << surprise << " " << portions;
    }
}

TEST_F(PerksTest, AComfortableHomeHasTheBestBedAndDoorFromTheStartAndKeepsThem)
{
    const auto levels = [] {
        const DbObject home = db().first("home_progress");
        return fmt::format(
            "{} {} {} {}", home.getInt("bed"), home.getInt("door"), home.getInt("table"), home.getInt("kitchen"));
    };
    placeHero(homeFloorNumber);
    loadHouse();
    EXPECT_EQ(levels(), "1 1 1 1");

    // Loading again with the power set raises bed and door to 3 but leaves table and kitchen
    // alone.
    SettingsManager::getI().setPassivePerk(Perks::comfortableHome);
    loadHouse();
    EXPECT_EQ(levels(), "3 3 1 1");
    EXPECT_EQ(pilot.object("Home/items/bed").require<Sprite>().spriteName(), "bed_3");
    quitAndContinue();
    EXPECT_EQ(levels(), "3 3 1 1");
}

TEST_F(PerksTest, AWeaponLostFromALeakyBagLeavesEitherHandEmptyAndTheOtherHandBareIfItHeldNothing)
{
    SettingsManager::getI().setPassivePerk(Perks::leakyBag);
    loadHouse();
    struct Case {
        std::string first;
        std::string second;
        std::string after; ///< Both hands.
    };
    // Only a hand that held the knife is emptied. The other keeps its pipe, or gets bare hands if
    // it held nothing. In the last case the knife was in neither hand, so the empty one stays
    // empty.
    for (const auto& [first, second, after] : {Case{"knife", "", "|hands"}, {"", "knife", "hands|"},
             {"knife", "pipe", "|pipe"}, {"pipe", "knife", "pipe|"}, {"pipe", "", "pipe|"}}) {
        CharacterData& model = hero().model();
        db().clearTable("character_inventory");
        model.getInventory(); // which reads the bag again
        model.addInventoryItem("knife");
        model.setFightingItemFirst(first);
        model.setFightingItemSecond(second);
        takeSteps(10);
        EXPECT_FALSE(model.holds("knife"));
        EXPECT_EQ(model.fightingItemFirst() + "|" + model.fightingItemSecond(), after) << first << "|" << second;
    }
}

TEST_F(PerksTest, NoTeleportNearAMonster)
{
    loadHouse();
    hero().isNearEnemy = true;
    use(Perks::teleport);
    EXPECT_EQ(charge(), "ready");
    EXPECT_NE(hero().model().floorName(), "floor_50");
}

TEST_F(PerksTest, ATeleportFromASideRoomStoresTheHallThatItTakesHimTo)
{
    emptyTower();
    placeHero(60, "left");
    loadHouse();
    use(Perks::teleport);
    pilot.wait(1);
    EXPECT_EQ(heroPlace(), "floor_50/room_center");
    // The Continue reads the place from the save, so the check after it covers what was stored,
    // and the one before it what the teleport did.
    quitAndContinue();
    EXPECT_EQ(heroPlace(), "floor_50/room_center");
}

/// The deepest floor he has reached is kept: neither coming back to it nor continuing at home gives him its health
/// or his frail start again.
TEST_F(PerksTest, TheDeepestFloorReachedIsKeptOverASaveAndALoad)
{
    SettingsManager::getI().setPassivePerk(Perks::depthHealth);
    loadHouse();
    hero().model().setFloorName(floorNameOf(89));
    takeSteps(1);
    ASSERT_EQ(hero().model().maxHealth(), 70);
    // The perk's state column holds the deepest floor as a number, which is how it outlasts a
    // save.
    EXPECT_EQ(db().require("perks", "name", Perks::depthHealth).getInt("state"), 89);

    // Below that floor's health again, he comes back to it: it was given once.
    hero().model().setMaxHealth(65);
    hero().model().setHealth(10);
    takeSteps(1);
    hero().model().setFloorName(floorNameOf(95));
    takeSteps(1);
    EXPECT_EQ(hero().model().health(), 10);
    EXPECT_EQ(hero().model().maxHealth(), 65);

    // Health of 30 and a maximum of 65 match neither the start's 60 nor floor 89's 70, so a repeat
    // of either would show.
    hero().model().setHealth(30);
    placeHero(homeFloorNumber);
    quitAndContinue();
    EXPECT_EQ(hero().model().health(), 30);
    EXPECT_EQ(hero().model().maxHealth(), 65);
    EXPECT_EQ(db().require("perks", "name", Perks::depthHealth).getInt("state"), 89);
}

/// A leaky bag that loses one of two of his weapon leaves the other in his hand; the last one goes from it.
TEST_F(PerksTest, AWeaponLeakedWhileTheBagHoldsAnotherStaysInHisHand)
{
    SettingsManager::getI().setPassivePerk(Perks::leakyBag);
    loadHouse();
    CharacterData& model = hero().model();
    model.addInventoryItem("chair_leg", 2);
    model.setFightingItemFirst("chair_leg");
    hero().changeWeapon("chair_leg");
    pilot.wait(2);
    // Ten steps take one chair leg each time. With one left he keeps it in his hand and in the
    // slot; with none the slot is emptied, and both the model and the weapons control go to bare
    // hands.
    for (const auto& [left, inHand] : {std::pair{1, "chair_leg"}, {0, "hands"}}) {
        takeSteps(10);
        EXPECT_EQ(countInBag("chair_leg"), left);
        EXPECT_EQ(model.currentWeapon(), inHand) << left;
        EXPECT_EQ(hero().weaponsControl->currentWeaponName(), inHand) << left;
        EXPECT_EQ(model.fightingItemFirst(), left ? "chair_leg" : "") << left;
    }
}

} // namespace
} // namespace vantor
