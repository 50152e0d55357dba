/*
 * Plays the hero against locked doors, broken fuse boxes and lifts, and checks what is then
 * stored, said, shown and heard. The door tests run once for each side of one hall, while the
 * power tests lay out floors of their own. Records are mostly written before the hero is started,
 * and the test then acts through walks, clicks and posted notifications. The tests of a bodged
 * repair also swap the dialog's dice after it opens and before "yes" is clicked, because the
 * outcome is drawn on that click.
 */
#include "core/saves/SettingsManager.h"
#include "engine/audio/Audio.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "hotel/building/AreaClick.h"
#include "hotel/building/Lift.h"
#include "hotel/building/LiftsManager.h"
#include "hotel/objects/InteractiveElectricityShield.h"
#include "hotel/progression/PerksManager.h"
#include "support/BareHouseTest.h"
#include "support/Dice.h"
#include "ui/dialogs/UI_PC_ElevatorDialog.h"

namespace vantor {

namespace {

using namespace testing;

// One kind of key fits both locks, the left and the right.
const std::string key = "door_locker_2_item";

class LockedDoorTest : public BareHouseTest, public WithParamInterface<std::string> {
protected:
    void SetUp() override
    {
        // The base's set-up comes first, and the lock is then put into the hall, not into the room
        // that it bars.
        BareHouseTest::SetUp();
        putObject(49, "center", lock, 0);
    }

    // Declared before the lock's name, which is built from it: members are initialised in the
    // order of their declaration.
    const std::string side = GetParam();
    const std::string lock = "door_locker_2_" + side;
};

TEST_P(LockedDoorTest, WithoutAKeyHeEndsUpInTheHallFromWhereverHeComes)
{
    const std::string otherSide = side == "left" ? "right" : "left";
    // He comes from the floor above, from the floor below, from the room opposite and from the
    // hall itself.
    for (const auto& [floor, word] :
        {std::pair<int, std::string>{50, "center"}, {48, "center"}, {49, otherSide}, {49, "center"}}) {
        SCOPED_TRACE(word + std::to_string(floor));
        startAt(floor, word);
        walkTo(49, side);
        pilot.wait(2);

        EXPECT_TRUE(hasHeroSaid("KEY_PHRASE"));
        EXPECT_EQ(heroPlace(), "floor_49/room_center");
        EXPECT_NEAR(hero().object().position().x, room(49).child("waypoint").position().x, 0.1);
        EXPECT_EQ(hero().state(), Character::ActionState::idle);

        // The stored place and the figure's position are checked apart, since the one could be
        // right while the other is still on its way.
        walkTo(48, "right");
        EXPECT_EQ(heroPlace(), "floor_48/room_right") << "the refusal cut a later walk short";
        const Vec2 standingPoint = room(48, "right").child("waypoint").position().xy();
        EXPECT_LT((hero().object().position().xy() - standingPoint).length(), 0.1f) << "he stands where he is stored";
    }
}

TEST_P(LockedDoorTest, TheMatchingKeyGoesFirstAndOnlyOnce)
{
    // Two fitting keys and a master key tell the cases apart: one opening must leave one and one.
    // A master key used first, or a second key spent later, would show in the counts at the end.
    giveItem(key, 2);
    giveItem("master_key");
    startAt(50);
    walkTo(49, side);
    EXPECT_EQ(heroPlace(), "floor_49/room_" + side);

    walkTo(49);
    // Neither a click on the opened lock, nor leaving the game and coming back, nor a second walk
    // through the door may cost another key.
    pilot.click(room(49).child("items/" + lock));
    quitAndContinue();
    walkTo(49, side);
    EXPECT_EQ(heroPlace(), "floor_49/room_" + side);
    EXPECT_EQ(countInBag(key), 1);
    EXPECT_EQ(countInBag("master_key"), 1);
}

TEST_P(LockedDoorTest, APreparedLockpickSavesTheKey)
{
    // The perk is chosen first, because the state set below goes to whichever perk is current.
    SettingsManager::getI().setActivePerk(Perks::lockpick);
    giveItem("master_key");
    startAt(49);
    PerksManager::getI().setStateForCurrentActivePerk(Perks::prepared);
    pilot.click(room(49).child("items/" + lock));

    EXPECT_FALSE(room(49, side).require<AreaClick>().isLocked);
    // The state is kept as text: once the lockpick is spent, a number stands where "prepared" was.
    EXPECT_EQ(PerksManager::getI().getStateOfCurrentActivePerk(), "100");
    EXPECT_EQ(pilot.text("UI/corner/active/text"), "100") << "its button shows it recharging";
    EXPECT_EQ(countInBag("master_key"), 1);
}

/// The refusal hands the clicks back at once: the next one goes wherever it says, and the refused walk's own end must
/// not cut it short.
TEST_P(LockedDoorTest, AClickRightAfterTheRefusalLeadsWhereItSays)
{
    const std::string otherSide = side == "left" ? "right" : "left";
    for (const auto& [floor, word] : {std::pair<int, std::string>{49, otherSide}, {48, "left"}, {50, "right"}}) {
        SCOPED_TRACE(word + std::to_string(floor));
        startAt(50);
        clickRoom(49, side);
        // Stops on the very frame in which he speaks, so that the next click comes as early as it
        // can after the refusal.
        ASSERT_TRUE(pilot.stepUntil([] { return hasHeroSaid("KEY_PHRASE"); }));
        walkTo(floor, word);
        pilot.wait(1);
        EXPECT_EQ(heroPlace(), fmt::format("floor_{}/room_{}", floor, word));
        const Vec2 standingPoint = room(floor, word).child("waypoint").position().xy();
        EXPECT_LT((hero().object().position().xy() - standingPoint).length(), 0.1f);
        // Compared by address: the pathfinder must end on this room's own waypoint, not on the
        // hall's, where the refusal sends him.
        EXPECT_EQ(hero().pathfinder->currentWayPoint.get(), &room(floor, word).child("waypoint"));
    }
}

/// Passing through the hall, he tries the door that the player clicks, and being refused stays in the hall.
TEST_P(LockedDoorTest, ALockedDoorClickedOnTheWayThroughItsHallStopsHimThere)
{
    // He starts opposite the locked door and is sent a floor down, so his way leads through the
    // hall.
    startAt(49, side == "left" ? "right" : "left");
    clickRoom(48);
    ASSERT_TRUE(pilot.stepUntil([] { return heroPlace() == "floor_49/room_center"; }));
    // Makes sure that the click below interrupts a walk; if he had already stopped here, the test
    // would prove nothing.
    ASSERT_TRUE(hero().pathfinder->isMoving);
    pilot.click(room(49, side));
    waitUntilHeroStands();
    pilot.wait(1);
    EXPECT_TRUE(hasHeroSaid("KEY_PHRASE"));
    EXPECT_EQ(heroPlace(), "floor_49/room_center");
    const Vec2 standingPoint = room(49).child("waypoint").position().xy();
    EXPECT_LT((hero().object().position().xy() - standingPoint).length(), 0.1f);
}

/// A lock that does not show itself keeps the door shut all the same, and once the door is tried it is a lock like any.
TEST_P(LockedDoorTest, AHiddenLockShowsItselfOnceItsDoorIsTried)
{
    // Set before the start, so that the house is built with the lock hidden.
    db().require("room_objects", "name", lock).saveValue("state", "invisible");
    startAt(50);
    EXPECT_TRUE(room(49, side).require<AreaClick>().isLocked);
    walkTo(49, side);
    EXPECT_EQ(heroPlace(), "floor_49/room_center");
    EXPECT_EQ(storedState(lock), "not_used");

    // Given only now, since with a key in his bag the first try would have opened the door instead
    // of revealing the lock.
    giveItem(key);
    quitAndContinue();
    walkTo(49, side); // Standing at the door, the first click opens it.
    EXPECT_EQ(storedState(lock), "used");
    walkTo(49, side);
    EXPECT_EQ(heroPlace(), "floor_49/room_" + side);
}

INSTANTIATE_TEST_SUITE_P(Sides, LockedDoorTest, Values("left", "right"));

class PowerTest : public BareHouseTest {
protected:
    // One box feeds its own floor and the four below it: breaking the one on 45 cuts the power of
    // 45, 44, 43, 42 and 41. The flags are written to the floors' records, so call this before the
    // hero is started.
    static void breakShield(int floor)
    {
        putObject(floor, "center", "electricity_shield", 125, 25);
        for (int number = floor; number > floor - 5; --number)
            floorRecord(number).saveValue("shield_enabled", false);
    }

    static Lift& lift(int floor) { return Scenes::require("Level").child<Lift>(floorNameOf(floor) + "/lift"); }
};

TEST_F(PowerTest, ALiftNeedsPowerOnItsFloorAndAllAbove)
{
    floorRecord(60).saveValue("shield_enabled", false);
    floorRecord(30).saveValue("lift_enabled", false);
    floorRecord(topFloorNumber).saveValue("shield_enabled", false); // The floors above 98 are never asked.
    const LiftsManager& lifts = LiftsManager::getI();
    // The first value tells whether the lift works, the second whether missing power is the reason
    // that it does not. Floor 61 lies above the broken box on 60 and so keeps its power.
    EXPECT_THAT(lifts.checkLiftIsEnabled(61), FieldsAre(true, false));
    EXPECT_THAT(lifts.checkLiftIsEnabled(60), FieldsAre(false, true));
    EXPECT_THAT(lifts.checkLiftIsEnabled(2), FieldsAre(false, true));
    // Floor 30 lies below 60 and lacks power too, but a lift broken in itself is reported as that,
    // so the second value is false.
    EXPECT_THAT(lifts.checkLiftIsEnabled(30), FieldsAre(false, false));
}

TEST_F(PowerTest, ARepairTakesThePartAndLightsFiveFloors)
{
    // The second box borders on the first one's five floors, so that a repair reaching too far
    // down would show on floor 40.
    breakShield(45);
    breakShield(40);
    startAt(45);
    pilot.click(lift(45).object());
    EXPECT_TRUE(hasHeroSaid("ELECTRICITY_PROBLEM_PHRASE"));

    const std::string state = storedState("electricity_shield");
    quitAndContinue();
    ASSERT_EQ(storedState("electricity_shield"), state) << "the part is drawn only once";
    // The state carries the name of the missing part behind a prefix: "not_used_wires" would give
    // "wires".
    const std::string part = state.substr(std::string("not_used_").size());
    giveItem(part);
    room(45).child<InteractiveElectricityShield>("items/electricity_shield").repair(part);
    pilot.step();

    EXPECT_EQ(countInBag(part), 0);
    EXPECT_EQ(storedState("electricity_shield"), "used");
    // Floors 45 to 41 get their power back, while 40 stays dark, as it hangs on the other box.
    for (int floor = 45; floor >= 40; --floor) {
        EXPECT_EQ(lift(floor).isWorking, floor > 40);
        // The path climbs from the room to its floor. Once the power is back the object is
        // expected to be gone, not merely hidden.
        EXPECT_EQ(room(floor).find("../no_electricity") == nullptr, floor > 40);
    }
}

TEST_F(PowerTest, ABrokenShieldHumsWhenHeComesIntoItsRoom)
{
    breakShield(45);
    // He starts next door, so that the hum can only begin with his coming in.
    startAt(45, "left");
    std::set<std::string> heard;
    // Sounds are sampled after every frame, as one may start and end within the walk. The hook
    // refers to a local set and is therefore cleared before the test ends.
    pilot.afterFrame = [&] {
        for (const std::string sound : {"el_shield_on", "el_shield_off"})
            if (Audio::get().loudnessOf(sound))
                heard.insert(sound);
    };
    walkTo(45);
    pilot.afterFrame = {};
    EXPECT_THAT(heard, ElementsAre("el_shield_on"));
}

TEST_F(PowerTest, ABodgedRepairCostsFiveToFourteenWorksBelowEightyAndLosesSomethingBelowThirty)
{
    // Work below 80 repairs the box, and loss below 30 takes an item if the bag holds one. Food
    // pays first and health pays the rest: with a cost of 9 and food of 3, 6 remain unpaid, and
    // health falls from 50 to 44. The rows stand on both sides of each limit: 79 and 80, 30 and
    // 29.
    const struct {
        int cost;
        int work;
        int loss;
        std::vector<std::string> bag;
        float food;
        bool isRepaired;
        std::string lost;
        float health;
    } cases[] = {
        {14, 79, 30, {"knife", "wires"}, 14, true, "", 50},
        {5, 80, 29, {"knife", "wires"}, 20, false, "wires", 50}, // a material before a weapon
        {5, 0, 0, {"knife"}, 4, true, "knife", 49},
        {9, 100, 0, {}, 3, false, "", 44},
    };
    for (const auto& bodge : cases) {
        SCOPED_TRACE(fmt::format("cost {}, work {}, loss {}", bodge.cost, bodge.work, bodge.loss));
        putObject(groundFloorNumber, "center", "armchair"); // A bare tower would be taken for a damaged save.
        pilot.restart();
        // Clears the armchair away again, so that the fuse box placed next is the first row of
        // room_objects, the one given its missing part below.
        emptyTower();
        breakShield(90);
        db().first("room_objects").saveValue("state", "not_used_generator"); // A part that he lacks.
        db().clearTable("character_inventory");
        for (const std::string& item : bodge.bag)
            giveItem(item);
        startAt(90);
        // Set on the running hero after the start, so that nothing done while starting can change
        // the numbers that the case counts on.
        hero().model().setFood(bodge.food);
        hero().model().setHealth(50);
        pilot.click("electricity_shield");
        // Finds a seed whose first three draws are the cost, the work and the loss of this case.
        // The draws must be asked for in the same order and with the same bounds as the dialog
        // uses, or the seed would lead to another outcome.
        pilot.object("Modal/elevator_dialog").require<UI_PC_ElevatorDialog>().rnd = Random(seedWhere([&](Random& dice) {
            return dice.next(5, 15) == bodge.cost && dice.next(101) == bodge.work && dice.next(101) == bodge.loss;
        }));
        pilot.click("elevator_dialog/yes");
        EXPECT_EQ(hero().model().food(), std::max(0.f, bodge.food - static_cast<float>(bodge.cost)));
        EXPECT_EQ(hero().model().health(), bodge.health);
        EXPECT_EQ(storedState("electricity_shield") == "used", bodge.isRepaired);
        // Where nothing is lost the name is empty and matches no item, so the whole bag must still
        // be there.
        for (const std::string& item : bodge.bag)
            EXPECT_EQ(countInBag(item), item == bodge.lost ? 0 : 1) << item;
        EXPECT_EQ(lift(90).isWorking, bodge.isRepaired);
    }
}

TEST_F(PowerTest, ALiftOpensOnlyFromItsHallAndHoldsTheHeroUntilItsMenuCloses)
{
    floorRecord(49).saveValue("lift_enabled", false);
    startAt(49);
    EXPECT_FALSE(pilot.reach(lift(49).object())) << "a broken lift";
    walkTo(50, "right");
    EXPECT_FALSE(pilot.reach(lift(50).object()));

    walkTo(50);
    // A reference to a running count, taken before the click so that the posts that follow show up
    // in it.
    const int& menus = countPosts(Notifications::SHOW_LIFT_MENU);
    pilot.click(lift(50).object());
    pilot.wait(1);
    EXPECT_EQ(menus, 1);
    EXPECT_TRUE(hero().isLockedForMoving());

    // The lock must be lifted by the notice itself, as no frame is stepped before the check.
    post(Notifications::CLOSE_LIFT_MENU);
    EXPECT_FALSE(hero().isLockedForMoving());
}

TEST_F(PowerTest, ThePenthouseLiftWantsTheCard)
{
    loadHouse();
    pilot.click(lift(homeFloorNumber).object());
    EXPECT_TRUE(hasHeroSaid("VIP_CARD_PHRASE"));
    EXPECT_FALSE(lift(homeFloorNumber).isOpened);

    // The same click now succeeds, so the card alone makes the difference.
    giveItem("vip_card");
    pilot.click(lift(homeFloorNumber).object());
    EXPECT_TRUE(lift(homeFloorNumber).isOpened);
}

TEST_F(PowerTest, TheWarningOfAFloorWithoutPowerFlashesOnlyWhileHeIsInItsHall)
{
    breakShield(45);
    startAt(45, "left");
    // One reference serves both walks, so it is the same warning that starts in the hall and stops
    // once he has left it.
    const auto& warning = room(45).child<SkeletonAnimation>("../no_electricity/warning");
    for (const auto& [word, animation] : {std::pair{"center", "animation"}, {"right", "no_animation"}}) {
        walkTo(45, word);
        EXPECT_EQ(warning.animationName(), animation) << word;
    }
}

TEST_F(PowerTest, ALiftHeldByAMonsterRefusesAndAFreeOneOpensAndCallsItsMenuHalfASecondLater)
{
    floorRecord(49).saveValue("lift_enabled", false);
    floorRecord(48).saveValue("shield_enabled", false);
    startAt(50);
    // Only a lift that is broken in itself looks broken: the one on 48 merely lacks power and does
    // not.
    for (const auto& [floor, isShownBroken] : {std::pair{49, true}, {48, false}, {50, false}})
        EXPECT_EQ(lift(floor).object().child("broken").isActive(), isShownBroken) << floor;

    lift(50).isLockedByEnemy = true;
    pilot.click(lift(50).object());
    EXPECT_TRUE(hasHeroSaid(monsterStopperPhrase));
    EXPECT_FALSE(lift(50).isOpened);

    lift(50).isLockedByEnemy = false;
    // Counting starts after the refused click, so the one post expected below belongs to the
    // lift's opening.
    const int& menus = countPosts(Notifications::SHOW_LIFT_MENU);
    std::set<std::string> heard;
    pilot.afterFrame = [&] {
        for (const std::string sound : {"lift_open", "lift_close"})
            if (Audio::get().loudnessOf(sound))
                heard.insert(sound);
    };
    pilot.click(lift(50).object());
    EXPECT_EQ(lift(50).object().require<SkeletonAnimation>().animationName(), "open");
    // At 0.4 seconds the menu has not been called yet, at 0.6 it has, which sets the half second
    // between the two.
    pilot.wait(0.4f);
    EXPECT_EQ(menus, 0);
    pilot.wait(0.2f);
    EXPECT_EQ(menus, 1);
    post(Notifications::CLOSE_LIFT_MENU);
    // One frame lets the hook hear the doors close before it is taken away.
    pilot.step();
    pilot.afterFrame = {};
    EXPECT_EQ(lift(50).object().require<SkeletonAnimation>().animationName(), "close");
    // The set sorts by name, so this tells that both sounds were heard, not which came first.
    EXPECT_THAT(heard, ElementsAre("lift_close", "lift_open"));
}

// After a bodged repair the hero says whether it holds and, where it cost him something, what.
TEST_F(PowerTest, ABodgedRepairIsToldOfWithWhatItCost)
{
    // Draws of 0 and 100 lie far from the limits on either side: work of 0 mends the box and 100
    // does not, loss of 0 takes the wires and 100 takes nothing. The wires are called "Cable" when
    // he speaks of them.
    const struct {
        int work, loss;
        std::string said;
    } cases[] = {
        {0, 100, "Not by the book, but it'll hold."},
        {0, 0, "It works. It cost me, though: Cable."},
        {100, 100, "Dead. And now my teeth are humming."},
        {100, 0, "Still dead, and it ate something of mine: Cable."},
    };
    for (const auto& bodge : cases) {
        SCOPED_TRACE(bodge.said);
        putObject(groundFloorNumber, "center", "armchair"); // A bare tower would be taken for a damaged save.
        pilot.restart();
        emptyTower();
        breakShield(90);
        db().first("room_objects").saveValue("state", "not_used_generator");
        db().clearTable("character_inventory");
        giveItem("wires");
        startAt(90);
        pilot.click("electricity_shield");
        pilot.object("Modal/elevator_dialog").require<UI_PC_ElevatorDialog>().rnd = Random(seedWhere([&](Random& dice) {
            // The cost is held at its lowest, 5, as only the other two draws choose the words.
            return dice.next(5, 15) == 5 && dice.next(101) == bodge.work && dice.next(101) == bodge.loss;
        }));
        pilot.click("elevator_dialog/yes");
        EXPECT_EQ(hero().talker->currentText, bodge.said);
    }
}

// With the part in his bag the fuse box names it and asks first: "no" keeps it, "yes" spends it on the repair.
TEST_F(PowerTest, AFuseBoxAsksBeforeItTakesThePart)
{
    emptyTower();
    breakShield(90);
    // The missing part is named here instead of being drawn, so that the item given next is the
    // one that the box wants.
    db().first("room_objects").saveValue("state", "not_used_generator");
    giveItem("generator");
    startAt(90);
    pilot.click("electricity_shield");
    EXPECT_EQ(pilot.text("elevator_sure/item_name"), "- Dynamo");
    EXPECT_EQ(pilot.object("elevator_sure/item").require<Sprite>().spriteName(), "generator");
    // The dialog that offers a bodge is for a hero without the part and must stay away.
    EXPECT_FALSE(pilot.isShown("Modal/elevator_dialog"));
    pilot.click("elevator_sure/no");
    EXPECT_FALSE(pilot.isShown("Modal/elevator_sure"));
    EXPECT_EQ(countInBag("generator"), 1);
    EXPECT_NE(storedState("electricity_shield"), "used");

    pilot.click("electricity_shield");
    pilot.click("elevator_sure/yes");
    EXPECT_FALSE(pilot.isShown("Modal/elevator_sure"));
    EXPECT_EQ(countInBag("generator"), 0);
    EXPECT_EQ(storedState("electricity_shield"), "used");
}

// Every lift hears the menu close: the one that he left and the one that he came to each shut their doors, and only
// the hall that he stands in is lit, whether he rode or not.
TEST_F(PowerTest, ClosingTheLiftMenuShutsTheDoorsOfBothEndsAndLightsOnlyTheHallThatHeIsIn)
{
    startAt(50);
    // Both objects have to agree, so a hall with its light on and its dark cover still showing
    // does not count as lit.
    const auto isLit = [](int floor) {
        const GameObject& hall = room(floor);
        return hall.child("light").isActive() && !hall.child("inactive").isActive();
    };
    const auto doors = [this](int floor) { return lift(floor).object().require<SkeletonAnimation>().animationName(); };
    // Staying comes first: the doors on 49 have then never moved, which their empty animation name
    // shows, and he is still on 50 for the ride.
    for (const bool rides : {false, true}) {
        SCOPED_TRACE(rides);
        pilot.click(lift(50).object());
        pilot.wait(1);
        ASSERT_TRUE(pilot.isShown("Modal/lift_menu"));
        if (rides) {
            // The floor is entered digit by digit: 4 and then 9 take him to 49.
            pilot.click(pilot.object("Modal/lift_menu/area_4"));
            pilot.wait(0.25f); // The menu takes no second choice sooner.
            pilot.click(pilot.object("Modal/lift_menu/area_9"));
        } else {
            pilot.click(pilot.object("Modal/lift_menu/close"));
        }
        pilot.wait(1);
        const int floor = rides ? 49 : 50;
        EXPECT_EQ(heroPlace(), floorNameOf(floor) + "/room_center");
        EXPECT_EQ(doors(50), "close");
        EXPECT_EQ(doors(49), rides ? "close" : ""); // Never played.
        EXPECT_TRUE(isLit(floor));
        EXPECT_FALSE(isLit(rides ? 50 : 49));
    }
}

// What the stomach cannot pay for a bodge, health pays, down to 1 but never to nothing: health exactly equal to the
// unpaid part leaves him standing on 1, as does less than it.
TEST_F(PowerTest, ABodgePaidWithExactlyAllHisHealthLeavesHimOne)
{
    constexpr int cost = 9;
    // With food of 3 and health of 6, food pays 3 of the 9 and health owes 6, which would leave 0
    // and is raised to 1. Health of 10 comes to 1 by plain subtraction, and 11 comes to 2, so the
    // floor does not touch what is enough.
    const struct {
        float food, health, left;
    } cases[] = {{0, 9, 1}, {3, 6, 1}, {0, 4, 1}, {0, 10, 1}, {0, 11, 2}};
    for (const auto& bodge : cases) {
        SCOPED_TRACE(fmt::format("food {}, health {}", bodge.food, bodge.health));
        putObject(groundFloorNumber, "center", "armchair"); // A bare tower would be taken for a damaged save.
        pilot.restart();
        emptyTower();
        breakShield(90);
        db().first("room_objects").saveValue("state", "not_used_generator");
        startAt(90);
        hero().model().setFood(bodge.food);
        hero().model().setHealth(bodge.health);
        pilot.click("electricity_shield");
        // Draws of 100 for work and loss make the bodge fail and take no item, so that the cost is
        // all that he pays.
        pilot.object("Modal/elevator_dialog").require<UI_PC_ElevatorDialog>().rnd = Random(seedWhere(
            [](Random& dice) { return dice.next(5, 15) == cost && dice.next(101) == 100 && dice.next(101) == 100; }));
        pilot.click("elevator_dialog/yes");
        // Time for a death to take him out of the house, which the scene's name would then give
        // away.
        pilot.wait(1);
        ASSERT_EQ(Scenes::currentName(), "house") << "the bodge killed him";
        EXPECT_EQ(hero().model().food(), 0);
        EXPECT_EQ(hero().model().health(), bodge.left);
    }
}

// The hum of a broken fuse box stops once he has mended it, while he still stands beside it.
TEST_F(PowerTest, AMendedFuseBoxFallsSilent)
{
    emptyTower();
    breakShield(90);
    db().first("room_objects").saveValue("state", "not_used_generator");
    giveItem("generator");
    startAt(90);
    // The hum must be heard first, or the silence at the end would prove nothing.
    ASSERT_TRUE(Audio::get().loudnessOf("el_shield_on").has_value());
    pilot.click("electricity_shield");
    pilot.click("elevator_sure/yes");
    ASSERT_EQ(storedState("electricity_shield"), "used");
    pilot.wait(1);
    EXPECT_FALSE(Audio::get().loudnessOf("el_shield_on").has_value());
}

} // namespace

} // namespace vantor
