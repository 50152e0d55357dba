/*
 * Brings the game to a state just short of each achievement, takes the step that earns it and
 * compares the keys announced. Tests write the state into the database or the perk settings,
 * mostly before the house loads, and then act through the pilot or call the object or manager
 * itself. The listener added by watch() collects keys in earned, and takeEarned() empties it, so
 * each expectation covers only what happened since the last one. Many tests first take a step that
 * must earn nothing, which shows where the threshold lies.
 */
#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "core/saves/CutscenesManager.h"
#include "core/saves/SettingsManager.h"
#include "core/services/AchievementsManager.h"
#include "hotel/hero/Perks.h"
#include "hotel/objects/Ending.h"
#include "hotel/objects/FinishGameObject.h"
#include "hotel/objects/InteractiveElectricityShield.h"
#include "hotel/progression/ExperienceManager.h"
#include "hotel/progression/PerksManager.h"
#include "support/BareHouseTest.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Each achievement from a state just short of it, and then the step that earns it. The platform names an
/// achievement only the first time that it is earned, whatever runs and deaths come between.
class AchievementsTest : public BareHouseTest {
protected:
    void SetUp() override
    {
        BareHouseTest::SetUp();
        watch();
    }

    /// The player's files stay, and so does what the platform holds.
    void restartAt(int floor)
    {
        if (db().count("room_objects") == 0)
            putObject(groundFloorNumber, "center", "armchair"); // A bare tower is a damaged save.
        pilot.restart();
        // The restart drops the earlier listener, so it is added again. This has to come before
        // startAt(), because some achievements are earned while the house loads, as the old film's
        // is.
        watch();
        startAt(floor);
    }

    void doubleClick(std::string_view path)
    {
        pilot.click(path);
        pilot.click(path);
    }

    void watch()
    {
        AchievementsManager::getI().authenticate();
        AchievementsManager::getI().onUnlockNotice.add(
            &watcher, [this](const std::string& key) { earned.push_back(key); });
    }

    // Returns the keys in the order in which they were earned and leaves the record empty for the
    // next step.
    std::vector<std::string> takeEarned() { return std::exchange(earned, {}); }

    static void setCounter(std::string_view name, int value)
    {
        db().require("achievement_vars", "name", name).saveValue("value", value);
    }

    Object watcher;
    std::vector<std::string> earned;
};

TEST_F(AchievementsTest, DeathsCountAcrossRunsAndOneNearTheEndCounts)
{
    struct Death {
        int before;
        int floor;
        std::vector<std::string> earned;
    };
    // Loading the Death scene counts one more death, so 0, 19 and 99 before it lead to the first,
    // twentieth and hundredth. Floor 9 counts as near the end and floor 10 does not. The death on
    // floor 1 is near the end as well, but achievement_36 was earned two deaths earlier and is not
    // named again.
    const std::vector<Death> deaths = {
        {0, 10, {"achievement_19"}},
        {1, 9, {"achievement_36"}},
        {18, 50, {}},
        {19, 1, {"achievement_40"}},
        {98, 50, {}},
        {99, 80, {"achievement_46"}},
    };
    for (const Death& death : deaths) {
        setCounter("death_count", death.before);
        db().first("character").saveValue("floor_name", floorNameOf(death.floor));
        Scenes::load("Death");
        pilot.step(3);
        EXPECT_EQ(pilot.text("DeathMenu/floor"), std::to_string(death.floor));
        EXPECT_EQ(takeEarned(), death.earned) << death.before + 1 << " deaths, on floor " << death.floor;
        EXPECT_EQ(db().require("achievement_vars", "name", "death_count").getInt("value"), death.before + 1);
    }
}

TEST_F(AchievementsTest, OnlyTheAntidoteEarnsItsAchievementAndCuresThePoison)
{
    giveItem("small_med");
    giveItem("antidote", 2);
    db().first("character").saveValue("is_poison", true);
    loadHouse();
    pilot.click("CharacterInfo/Bag");
    doubleClick("ITEMS/small_med");
    EXPECT_THAT(takeEarned(), IsEmpty());
    EXPECT_TRUE(hero().model().isPoison());
    doubleClick("ITEMS/antidote");
    EXPECT_THAT(takeEarned(), ElementsAre("achievement_3"));
    EXPECT_FALSE(hero().model().isPoison());
    // The empty bag shows that the second antidote was really taken, so the silence is not that of
    // a click that did nothing.
    doubleClick("ITEMS/antidote");
    EXPECT_EQ(countInBag("antidote"), 0);
    EXPECT_THAT(takeEarned(), IsEmpty()) << "it was earned already";
}

TEST_F(AchievementsTest, TheSeventhLevelAndNotTheSixth)
{
    db().first("character_specs").saveValue("level_num", 5);
    loadHouse();
    for (const int level : {6, 7}) {
        // The specs are read anew for each level, since the points needed are taken from the level
        // just reached. With the points already at their maximum, adding 0 is enough to rise by
        // one.
        DbObject specs = hero().model().getSpecs();
        specs.saveValue("experience_points", specs.getInt("experience_points_max"));
        ExperienceManager::getI().addExperience(0);
        ASSERT_EQ(hero().model().getSpecs().getInt("level_num"), level);
        EXPECT_EQ(takeEarned(), level == 7 ? std::vector<std::string>{"achievement_33"} : std::vector<std::string>{});
    }
}

TEST_F(AchievementsTest, EachBestUpgradeOfTheHomeAtItsOwnLevel)
{
    struct Upgrade {
        std::string_view part;
        int below;
        int best;
        std::string_view achievement;
    };
    loadHouse();
    // The table is at its best at level 4, the bed and the door at 3. The level below is announced
    // first and must earn nothing, so a threshold set one too low would show.
    for (const Upgrade& upgrade : {Upgrade{"table", 3, 4, "achievement_26"}, Upgrade{"bed", 2, 3, "achievement_21"},
             Upgrade{"door", 2, 3, "achievement_11"}}) {
        DbObject levels = db().first("home_progress");
        levels.saveValue(upgrade.part, upgrade.below);
        post(Notifications::REFRESH_HOME);
        EXPECT_THAT(takeEarned(), IsEmpty()) << upgrade.part;
        levels.saveValue(upgrade.part, upgrade.best);
        post(Notifications::REFRESH_HOME);
        EXPECT_THAT(takeEarned(), ElementsAre(upgrade.achievement)) << upgrade.part;
    }
}

TEST_F(AchievementsTest, TheFiftiethFloorOnTheWayDown)
{
    emptyTower();
    placeHero(51);
    loadHouse();
    walkTo(51, "left");
    EXPECT_THAT(takeEarned(), IsEmpty());
    walkTo(50, "left");
    EXPECT_THAT(takeEarned(), ElementsAre("achievement_35"));
}

TEST_F(AchievementsTest, AnEndingEarnsTheHardcoreAndTheAbstainersAndItsOwnAsItsFilmStarts)
{
    struct Ending {
        std::string_view difficulty;
        bool isVegan;
        std::string cutscene;
        std::vector<std::string> earned;
    };
    // The first ending is the plain case: neither its difficulty, its diet nor its film earns
    // anything. In the third, achievement_25 goes with the vegan_flag, as it does at the front
    // door in the next test, which leaves achievement_7 to the film.
    const std::vector<Ending> endings = {
        {"3", false, "end_1", {}},
        {"4", false, "end_3", {"achievement_14", "achievement_8"}},
        {"2", true, "end_2", {"achievement_25", "achievement_7"}},
    };
    for (const Ending& ending : endings) {
        db().first("settings").saveValue("difficulty", ending.difficulty);
        db().require("achievement_vars", "name", "vegan_flag").saveValue("value", ending.isVegan);
        endRun(ending.cutscene);
        pilot.waitForScene("cutscenes_showcase");
        pilot.step(2);
        EXPECT_EQ(takeEarned(), ending.earned) << ending.cutscene;
        // Each film has to run out and return to the menu before the next ending begins.
        pilot.waitForScene("main_menu");
    }
}

TEST_F(AchievementsTest, TheFrontDoorTheTelevisionAndTheBird)
{
    putObject(50, "right", "tv", 200);
    putObject(50, "right", "bird", 276);
    startAt(50, "right");
    pilot.click(room(50, "right").child("items/tv"));
    EXPECT_THAT(takeEarned(), ElementsAre("achievement_30"));
    pilot.wait(1);
    pilot.click(room(50, "right").child("items/bird"));
    EXPECT_THAT(takeEarned(), ElementsAre("achievement_9"));

    restartAt(groundFloorNumber);
    // The action is called directly, so the hero need not walk to the door. Nothing has cleared
    // the vegan_flag in this test, so leaving earns the abstainer's achievement too.
    room(groundFloorNumber).child<FinishGameObject>("items/exit_door").action();
    EXPECT_THAT(takeEarned(), ElementsAre("achievement_6", "achievement_25")) << "he has eaten nothing of an animal";
}

TEST_F(AchievementsTest, ADoorOpenedWithAKeyAndNotWithTheLockpick)
{
    SettingsManager::getI().setActivePerk(Perks::lockpick);
    putObject(49, "center", "door_locker_2_left", 0);
    putObject(49, "center", "door_locker_2_right", 0);
    giveItem("door_locker_2_item");
    startAt(49);
    // With the perk prepared, the left door must open without earning anything. The right door
    // then takes the only key from the bag, and that is what earns the achievement.
    PerksManager::getI().setStateForCurrentActivePerk(Perks::prepared);
    pilot.click(room(49).child("items/door_locker_2_left"));
    EXPECT_THAT(takeEarned(), IsEmpty());
    pilot.click(room(49).child("items/door_locker_2_right"));
    EXPECT_EQ(countInBag("door_locker_2_item"), 0);
    EXPECT_THAT(takeEarned(), ElementsAre("achievement_18"));
}

TEST_F(AchievementsTest, TheLastFuseBoxOfTheTowerLightsItWhole)
{
    // Each box serves its own floor and the four below: 45 to 41 and 40 to 36.
    for (const int floor : {45, 40}) {
        putObject(floor, "center", "electricity_shield", 125, 25);
        for (int number = floor; number > floor - 5; --number)
            floorRecord(number).saveValue("shield_enabled", false);
    }
    startAt(45);
    const auto repair = [](int floor) {
        // The part that a box lacks is written in its state after the prefix not_used_, so cutting
        // the prefix off gives the item to hand over. Once the first box is marked used, the
        // search passes on to the second.
        const auto shields = db().fetch("room_objects", "name", "electricity_shield");
        const auto shield = std::ranges::find_if(
            shields, [](const DbObject& record) { return record.getDataValue("state") != "used"; });
        const std::string part = shield->getDataValue("state").substr(std::string("not_used_").size());
        giveItem(part);
        room(floor).child<InteractiveElectricityShield>("items/electricity_shield").repair(part);
    };
    repair(45);
    EXPECT_THAT(takeEarned(), IsEmpty()) << "floors 40 to 36 are still dark";
    repair(40);
    EXPECT_THAT(takeEarned(), ElementsAre("achievement_2"));
}

TEST_F(AchievementsTest, FourPowersEarnTheirsWhenUsedAndNotWhenSpentAndTheOldFilmAtTheStart)
{
    // A passive perk other than the old film, so that loading the house earns nothing before the
    // loop begins.
    SettingsManager::getI().setPassivePerk(Perks::slowHunger);
    loadHouse();
    EXPECT_THAT(takeEarned(), IsEmpty());
    PerksManager& perks = PerksManager::getI();
    const std::pair<std::string_view, std::vector<std::string>> powers[]
        = {{Perks::meal, {}}, {Perks::freeSteps, {"achievement_45"}}, {Perks::revealFloors, {"achievement_43"}},
            {Perks::teleport, {"achievement_20"}}, {Perks::magicBox, {"achievement_41"}}};
    for (const auto& [perk, achievements] : powers) {
        SettingsManager::getI().setActivePerk(perk);
        // Each perk is tried first as already used, when calling it must earn nothing, and then as
        // ready. The meal earns nothing even then, so using just any perk is not enough.
        perks.setStateForCurrentActivePerk(Perks::used);
        perks.useActivePerk();
        EXPECT_THAT(takeEarned(), IsEmpty()) << perk << " is spent";
        perks.setStateForCurrentActivePerk(Perks::ready);
        perks.useActivePerk();
        EXPECT_EQ(takeEarned(), achievements) << perk;
    }

    SettingsManager::getI().setPassivePerk(Perks::oldFilm);
    restartAt(homeFloorNumber);
    EXPECT_THAT(takeEarned(), ElementsAre("achievement_44"));
}

TEST_F(AchievementsTest, TheLastRoomOfTheTowerToBeSeen)
{
    // Marks every room that counts as known except the right one on floor 60. Walking into the
    // left one, known already, must not complete the tower.
    const auto isUnseen = [](int floor, std::string_view word) { return floor == 60 && word == "right"; };
    for (DbObject& record : db().fetch("floors")) {
        const int floor = findFloorNumber(record.getDataValue("name")).value_or(0);
        if (floor <= groundFloorNumber || floor > topFloorNumber)
            continue; // Floors of one room, which it does not ask.
        for (const std::string_view word : roomWords)
            record.setDataValue(knownFieldOf(word), !isUnseen(floor, word));
        record.save();
    }
    startAt(60);
    walkTo(60, "left");
    EXPECT_THAT(takeEarned(), IsEmpty()) << "one room is still unseen";
    walkTo(60, "right");
    EXPECT_THAT(takeEarned(), ElementsAre("achievement_37"));
}

TEST_F(AchievementsTest, OnlyABodgedRepairThatHoldsEarnsItsAchievement)
{
    putObject(45, "center", "electricity_shield", 125, 25);
    for (int number = 45; number > 40; --number)
        floorRecord(number).saveValue("shield_enabled", false);
    floorRecord(30).saveValue("shield_enabled", false); // So that the tower is not yet whole.
    startAt(45);
    // The dice draw the cost, then whether it holds (below 80 of 101), then whether a thing is lost.
    const auto seedHolding = [](bool isHeld) {
        std::uint64_t seed = 1;
        for (;; ++seed) {
            Random dice(seed);
            dice.next(5, 15);
            if ((dice.next(101) < 80) == isHeld)
                return seed;
        }
    };
    auto& shield = room(45).child<InteractiveElectricityShield>("items/electricity_shield");
    // The failure comes first because it leaves the box broken, so the same box can be tried again
    // and then hold.
    for (const bool isHeld : {false, true}) {
        Random dice(seedHolding(isHeld));
        EXPECT_EQ(shield.bodge(dice).isRepaired, isHeld);
        EXPECT_EQ(takeEarned(), isHeld ? std::vector<std::string>{"achievement_39"} : std::vector<std::string>{})
            << isHeld;
    }
}

} // namespace
} // namespace vantor
