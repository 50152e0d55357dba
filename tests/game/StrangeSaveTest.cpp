/*
 * Puts damaged or odd values into the save, loads it again and checks that the game repairs them,
 * logs what it changed and can still be played. Each test writes through db(), continues the run
 * with quitAndContinue, or with a restart where the hero is to die, and then reads the warnings,
 * the stored records or the hero's place. The warnings are mostly matched as a full set, so an
 * extra one fails a test as surely as a missing one. Records are fetched again after a reload,
 * because those held from before still have the old values.
 */
#include "hotel/generation/GameData.h"
#include "hotel/hero/Perks.h"
#include "support/HouseTest.h"

namespace vantor {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using StrangeSave = HouseTest;

// Known and unknown things are stored side by side, so that the test shows both that the unknown
// are dropped and that the water and enemy_1 beside them survive.
TEST_F(StrangeSave, WhatIsUnknownIsLoggedAndTheGameIsPlayable)
{
    emptyTower();
    giveItem("hoverboard");
    giveItem("water");
    putObject(99, "center", "jukebox");
    putObject(99, "right", "enemy_77");
    putMonster(99, "right", "enemy_1");
    DbObject character = db().first("character");
    character.setDataValue("current_weapon", "laser");
    // The weapon set on the record just before is stored by this call too, and the test counts on
    // it: "laser" must turn up in the log.
    character.saveValue("floor_name", "floor_404");
    db().first("settings").saveValue("active_perk", "FLIGHT");
    db().flush();

    quitAndContinue();
    // Kept in a variable, since the warnings are taken from the pilot once and looked through
    // several times.
    const auto problems = pilot.takeProblems();
    // The two checks work together: no warning is of another sort, and each of the six names is in
    // one of them.
    EXPECT_THAT(problems, Each(HasSubstr("The save names an unknown")));
    for (const auto* name : {"hoverboard", "jukebox", "enemy_77", "laser", "floor_404", "FLIGHT"})
        EXPECT_THAT(problems, Contains(HasSubstr(name)));

    EXPECT_EQ(countInBag("water"), 1);
    // Walking to the floor and then into the monster's room shows that the damaged records there
    // do not stop the hero or the fight.
    walkTo(99);
    walkTo(99, "right");
    EXPECT_TRUE(pilot.stepUntil([] { return hero().isReadyForAttack; }));
}

TEST_F(StrangeSave, AHeroOnAFloorThatTheHouseLacksWakesAtHomeAndStaysThere)
{
    struct Case {
        const char* floor;
        bool isBasementOpen;
    };
    // A name that is no number, a floor below the ground while it is closed, zero, a number with a
    // leading zero, one past the top and no name at all.
    for (const auto& [floor, isBasementOpen] : {Case{"floor_x", true}, {"floor_-3", false}, {"floor_0", true},
             {"floor_07", true}, {"floor_100", true}, {"", false}}) {
        SCOPED_TRACE(floor);
        // Whether the basement is open is kept as the unlocking of end_3. It is set in every
        // round, because the save carries over from one to the next.
        db().require("cutscenes", "name", "end_3").saveValue("is_unlocked", isBasementOpen);
        db().first("character").saveValue("floor_name", floor);
        quitAndContinue();
        // Exactly one warning, with the name in its quotes, so that floor_07 could not pass for
        // floor_0.
        EXPECT_THAT(pilot.takeProblems(), ElementsAre(HasSubstr(fmt::format("\"{}\"", floor))));
        // The test stops if the house never finished loading, as the hero's place would then mean
        // nothing.
        ASSERT_TRUE(Scenes::require("GameData").require<GameData>().isReady()) << "the curtain is still down";
        EXPECT_EQ(heroPlace(), "Home/");
        // Loaded a second time with nothing written in between: silence now means that the first
        // load stored the hero's new place and did not just use it for that run.
        quitAndContinue();
        EXPECT_THAT(pilot.takeProblems(), IsEmpty()) << "the repair is kept";
    }
    walkTo(99);
    EXPECT_EQ(heroPlace(), "floor_99/room_center");
}

TEST_F(StrangeSave, NumbersOutOfRangeAreBroughtIntoItWithAWarningEachAndTheRunPlays)
{
    struct Case {
        std::string table;
        std::string field;
        std::string stored;
        std::string kept;
    };
    // Each inner list is one save, loaded once. In the second, max_health is raised from 0 to 1
    // and health then falls from 100 to 1, so a maximum has to be put right before the value it
    // limits. Food of 100 is in range and is listed to show that it stays.
    const std::vector<std::vector<Case>> saves{
        {{"settings", "difficulty", "9", "4"}, {"character", "health", "1e30", "100"},
            {"character", "food", "-1e9", "0"}, {"home_progress", "bed", "1000", "3"},
            {"character_specs", "experience_points_max", "0", "1"}, {"settings", "sound", "250", "100"}},
        {{"settings", "difficulty", "2.5", "2"}, {"character", "max_health", "0", "1"},
            {"character", "health", "100", "1"}, {"character", "food", "100", "100"},
            {"home_progress", "door", "-1", "1"}},
        // Numbers that name records are written as the game writes them, without a word.
        {{"settings", "difficulty", " +3", "3"}},
        // Figures that make food rise by itself or vanish in one room, or a blow heal the monster.
        {{"character", "hunge_factor", "-100", "0"}, {"character", "attack_factor", "-5", "0"},
            {"character", "damage", "1e30", "1000"}, {"character", "max_food", "1e30", "1000"},
            {"character_specs", "speed_factor", "1e30", "10"}, {"character_specs", "accuracy_factor", "-1", "0"}},
        {{"character", "hunge_factor", "1e30", "10"}, {"character", "hunge_to_health_factor", "1e30", "10"}},
    };
    emptyTower();
    putMonster(99, "right", "enemy_1");
    // The saves are laid over one another in the same database. A value that was only corrected in
    // memory would be warned of again in the next round and fail it.
    for (const auto& save : saves) {
        for (const auto& [table, field, stored, kept] : save)
            db().first(table).saveValue(field, stored);
        quitAndContinue();
        std::vector<testing::Matcher<std::string>> warnings;
        for (const auto& [table, field, stored, kept] : save) {
            EXPECT_EQ(db().first(table).getDataValue(field), kept) << field;
            // A warning is due only where the number itself changes. " +3" and "3" are equal as
            // numbers, so the text is rewritten in silence, while 2.5 becoming 2 is reported with
            // the text that was stored.
            if (Converter::ParseFloat(stored) != Converter::ParseFloat(kept))
                warnings.push_back(AllOf(HasSubstr(table + "." + field), HasSubstr(stored)));
        }
        EXPECT_THAT(pilot.takeProblems(), testing::UnorderedElementsAreArray(warnings));
    }
    walkTo(99, "right");
    EXPECT_TRUE(pilot.stepUntil([] { return hero().isReadyForAttack; })) << "a fight can start";
}

/// Each bound of a stored number holds on both sides: its ends are kept without a word, and a step beyond either is
/// brought back to it with a warning.
TEST_F(StrangeSave, EachEndOfARangeIsKeptAndAStepBeyondItIsBroughtBack)
{
    struct Bound {
        std::string table;
        std::string field;
        // The step is what a value goes past an end by: 1 for figures tried in whole numbers, and
        // 0.5 for those where a fraction has to be caught as well.
        float lowest, highest, step;
    };
    const Bound bounds[] = {
        {"settings", "difficulty", 0, 4, 1},
        {"settings", "sound", 0, 100, 1},
        {"settings", "music", 0, 100, 1},
        {"character", "max_health", 1, 1e6f, 1},
        {"character", "max_food", 1, 1000, 0.5f},
        {"character", "hunge_factor", 0, 10, 0.5f},
        {"character", "hunge_to_health_factor", 0, 10, 0.5f},
        {"character", "attack_factor", 0, 10, 0.5f},
        {"character", "damage", 0, 1000, 0.5f},
        {"character_specs", "speed_factor", -1, 10, 0.5f},
        {"character_specs", "dexterity_factor", -1, 10, 0.5f},
        {"character_specs", "strength_factor", 0, 10, 0.5f},
        {"character_specs", "accuracy_factor", 0, 10, 0.5f},
        {"character_specs", "weapon_bonus_factor", 0, 10, 0.5f},
    };
    emptyTower();
    // Four loads in all: every field at its lowest end, a step below it, at its highest end and a
    // step above it.
    for (const bool isHigh : {false, true}) {
        for (const float beyond : {0.f, 1.f}) {
            SCOPED_TRACE(fmt::format("{} end, {} step beyond", isHigh ? "highest" : "lowest", beyond));
            std::vector<testing::Matcher<std::string>> warnings;
            for (const auto& [table, field, lowest, highest, step] : bounds) {
                const float end = isHigh ? highest : lowest;
                // For difficulty this stores 0, then -1, then 4, then 5. For speed_factor, whose
                // range starts below zero, the step under the lowest end is -1.5.
                const float stored = end + (isHigh ? beyond : -beyond) * step;
                db().first(table).saveValue(field, stored);
                if (beyond != 0)
                    warnings.push_back(AllOf(HasSubstr(table + "." + field), HasSubstr(floatText(stored))));
            }
            // Health and food stand within their maximums.
            DbObject character = db().first("character");
            // When max_health and max_food are at their lowest they are 1, so anything above 1
            // here would bring warnings of its own and spoil the count.
            character.setDataValue("health", 1);
            character.saveValue("food", 0);
            quitAndContinue();
            // The same end is expected with and without the step beyond, since a value past it is
            // brought back to the end itself and not to some default.
            for (const auto& [table, field, lowest, highest, step] : bounds)
                EXPECT_EQ(db().first(table).getFloat(field), isHigh ? highest : lowest) << field;
            EXPECT_THAT(pilot.takeProblems(), testing::UnorderedElementsAreArray(warnings));
        }
    }
}

// Five strange values are stored and four warnings are due, because the armchair's "zombie" state
// is left as it is.
TEST_F(StrangeSave, AThingFarOutOfItsRoomOrAMonsterInAStateOfNoMonsterIsPutRight)
{
    emptyTower();
    // Only y is out of range here, so x brings no warning; the next armchair is out on both axes
    // and brings two.
    putObject(99, "center", "armchair", 20, 1e30f);
    putObject(99, "center", "armchair", -1e30f, -1e30f);
    putMonster(99, "right", "enemy_1").saveValue("state", "zombie");
    putObject(99, "left", "armchair").saveValue("state", "zombie"); // A thing's state is its own.
    quitAndContinue();
    EXPECT_THAT(pilot.takeProblems(),
        testing::UnorderedElementsAre(AllOf(HasSubstr("room_objects.y"), HasSubstr("it is now 5000")),
            AllOf(HasSubstr("room_objects.x"), HasSubstr("it is now -5000")),
            AllOf(HasSubstr("room_objects.y"), HasSubstr("it is now -5000")),
            AllOf(HasSubstr("zombie"), HasSubstr("it is now live"))));
    // Read from the database to show that the state was stored again and not only changed on the
    // monster in the room.
    EXPECT_EQ(db().require("room_objects", "name", "enemy_1").getDataValue("state"), "live");
    walkTo(99, "right");
    EXPECT_TRUE(pilot.stepUntil([] { return hero().isReadyForAttack; })) << "the monster fights";
}

TEST_F(StrangeSave, ARunningQuestThatLeadsToNoRoomOfTheTowerStartsAfreshAndEachQuestIsThereOnce)
{
    // Fetches the record anew at each call, so that what is read after a load is what the load
    // left there.
    const auto questRecord = [](std::string_view name) { return db().require("quests", "name", name); };
    // Codes whose place cannot be found: letters for a number, floors outside the tower, a number
    // with a letter after it, and codes cut short.
    for (const std::string code : {"goto_q_q", "goto_l_500", "goto_l_100", "goto_l_0", "goto_l_6x", "goto_", "goto"}) {
        SCOPED_TRACE(code);
        DbObject quest = questRecord("quest_1");
        // State 3 makes the quest a running one, and the code saved with it in a2 is where it
        // leads.
        quest.setDataValue("state", 3);
        quest.saveValue("a2", code);
        DbObject twice("quests");
        // The fields are copied into a record of its own and inserted, which leaves two quests
        // named quest_2 in the table.
        for (const auto& [field, text] : questRecord("quest_2").data())
            twice.setDataValue(field, text);
        db().insert(twice);
        quitAndContinue();
        EXPECT_THAT(pilot.takeProblems(),
            testing::UnorderedElementsAre(AllOf(HasSubstr("quest_1"), HasSubstr(code), HasSubstr("afresh")),
                AllOf(HasSubstr("quest_2"), HasSubstr("twice"))));
        // Starting afresh means state 0 and the bare "goto" in a2. Each round damages the quest
        // again, so every code is tried on a running quest.
        EXPECT_EQ(questRecord("quest_1").getDataValue("state"), "0");
        EXPECT_EQ(questRecord("quest_1").getDataValue("a2"), "goto");
        EXPECT_EQ(db().fetch("quests", "name", "quest_2").size(), 1u);
    }

    // One that runs sound is left alone, as is a special one that took its object's room.
    questRecord("quest_1").saveValue("state", "3");
    questRecord("quest_1").saveValue("a2", "goto_l_1");
    // The same quest is stored under a name with a place in front of it. With c_42 it has to load
    // without a word.
    DbObject special = questRecord("special_dead_man");
    special.setDataValue("name", "c_42_special_dead_man");
    special.saveValue("state", "3");
    quitAndContinue();
    EXPECT_THAT(pilot.takeProblems(), IsEmpty());
    EXPECT_EQ(questRecord("quest_1").getDataValue("a2"), "goto_l_1");

    // With q in place of c the prefix names no room. The record then has to be found under its
    // plain name again, with its state back at 0.
    questRecord("c_42_special_dead_man").saveValue("name", "q_42_special_dead_man");
    quitAndContinue();
    EXPECT_THAT(pilot.takeProblems(), ElementsAre(HasSubstr("names no room")));
    EXPECT_EQ(questRecord("special_dead_man").getDataValue("state"), "0");
}

// One count is negative and the other zero, and both become 1: the things stay in the bag and are
// not dropped.
TEST_F(StrangeSave, ABagCountBelowOneBecomesOne)
{
    giveItem("water", -5);
    giveItem("knife", 0);
    quitAndContinue();
    EXPECT_THAT(pilot.takeProblems(), ElementsAre(HasSubstr("count"), HasSubstr("count")));
    EXPECT_EQ(countInBag("water"), 1);
    EXPECT_EQ(countInBag("knife"), 1);
}

TEST_F(StrangeSave, AHeroStoredWithHealthBelowNoneHasDiedAndTheLogSaysWhy)
{
    db().first("character").saveValue("health", -50);
    // Restarted and loaded by hand, since this run is to end on the Death scene and not in a house
    // that can be played.
    pilot.restart();
    Scenes::load("house");
    EXPECT_TRUE(pilot.stepUntil([] { return Scenes::currentName() == "Death"; }));
    EXPECT_THAT(pilot.takeProblems(), ElementsAre(HasSubstr("character.health")));
}

// The flag is stored in small letters, and has to reach both the hero's model and the sign beside
// his figures.
TEST_F(StrangeSave, PoisonIsReadInCapitalsOrNot)
{
    db().first("character").saveValue("is_poison", "true");
    quitAndContinue();
    EXPECT_TRUE(hero().model().isPoison());
    EXPECT_TRUE(pilot.isShown("CharacterInfo/poison"));
}

/// The warning names the range that the number was brought into: both ends, or only the lowest of an open one.
TEST_F(StrangeSave, TheWarningForANumberOutOfRangeTellsTheRange)
{
    db().first("settings").saveValue("difficulty", 9);
    db().first("character_specs").saveValue("experience_points", -3);
    // This range has a top as well, though the warning names only its lowest end: 5000000000 is
    // brought down to 1000000000.
    db().first("character_specs").saveValue("free_skill_points", 5e9f);
    // The upper end for food is the hero's own max_food, so 80.5 is too much here although the
    // field itself can hold more in another save.
    db().first("character").saveValue("max_food", 80);
    db().first("character").saveValue("food", 80.5f);
    quitAndContinue();
    EXPECT_THAT(pilot.takeProblems(),
        testing::UnorderedElementsAre(
            "The save holds \"9\" for settings.difficulty, which must be from 0 to 4; it is now 4",
            "The save holds \"-3\" for character_specs.experience_points, which must be at least 0; it is now 0",
            "The save holds \"5000000000\" for character_specs.free_skill_points, which must be at least 0; it is now "
            "1000000000",
            "The save holds \"80.5\" for character.food, which must be from 0 to 80; it is now 80"));
}

TEST_F(StrangeSave, EachListLosesOnlyWhatTheGameDoesNotKnowAndAnEmptySlotStaysEmptyWithoutAWord)
{
    // Inserts a record with a single field filled, which is all that the check of names needs.
    const auto add = [](std::string_view table, std::string_view field, std::string_view name) {
        DbObject record(table);
        record.setDataValue(field, name);
        db().insert(record);
    };
    emptyTower();
    putObject(99, "center", "armchair");
    for (const char* name : {"EXPERIMENT_NOTE_1", "NOTE_404"})
        add("journal", "identity", name);
    add("craft", "result_identity", "jetpack");
    DbObject character = db().first("character");
    character.setDataValue("fighting_item_1", "laser");
    // An empty slot is a proper state. It is stored beside the unknown "laser" to show that the
    // one is passed over and the other cleared.
    character.setDataValue("fighting_item_2", "");
    character.saveValue("current_weapon", "chair_leg");
    DbObject settings = db().first("settings");
    settings.setDataValue("active_perk", "");
    settings.saveValue("passive_perk", Perks::slowHunger);
    // Counted after the jetpack was added, so one fewer after the load means that it alone was
    // removed.
    const size_t recipes = db().count("craft");

    quitAndContinue();
    // Three warnings for three unknown names, and none for the empty weapon slot or the empty
    // perk.
    EXPECT_THAT(pilot.takeProblems(),
        testing::UnorderedElementsAre(HasSubstr("\"NOTE_404\""), HasSubstr("\"jetpack\""), HasSubstr("\"laser\"")));
    EXPECT_TRUE(db().getDataFromTable("journal", "identity", "EXPERIMENT_NOTE_1"));
    EXPECT_FALSE(db().getDataFromTable("journal", "identity", "NOTE_404"));
    EXPECT_EQ(db().count("craft"), recipes - 1);
    // The record from before the load still holds "laser", so it is fetched again; the settings
    // below are too.
    character = db().first("character");
    EXPECT_EQ(character.getDataValue("fighting_item_1"), "");
    EXPECT_EQ(character.getDataValue("fighting_item_2"), "");
    EXPECT_EQ(character.getDataValue("current_weapon"), "chair_leg");
    settings = db().first("settings");
    EXPECT_EQ(settings.getDataValue("active_perk"), "");
    EXPECT_EQ(settings.getDataValue("passive_perk"), Perks::slowHunger);
}

/// Every list and slot of the save that names something the game lacks loses just that, with a warning naming it;
/// what the game knows stays as it was.
TEST_F(StrangeSave, EachUnknownNameIsDroppedFromItsOwnListOrSlotAndTheKnownAreKept)
{
    emptyTower();
    for (const auto& [table, field, value] : {std::tuple{"journal", "identity", "NOTE_1"},
             {"journal", "identity", "NOTE_0"}, {"craft", "result_identity", "time_machine"}}) {
        DbObject record(table);
        record.setDataValue(field, value);
        db().insert(record);
    }
    DbObject character = db().first("character");
    character.setDataValue("fighting_item_1", "knife");
    character.saveValue("fighting_item_2", "ray_gun");
    DbObject settings = db().first("settings");
    settings.saveValue("passive_perk", "X_RAY");
    db().flush();

    quitAndContinue();
    const auto problems = pilot.takeProblems();
    EXPECT_THAT(problems, Each(HasSubstr("The save names an unknown")));
    // The kind of thing is matched in the same warning as its name, so a perk reported as a weapon
    // would fail.
    for (const auto& [what, name] :
        {std::pair{"note", "NOTE_0"}, {"recipe", "time_machine"}, {"weapon", "ray_gun"}, {"perk", "X_RAY"}})
        EXPECT_THAT(problems, Contains(AllOf(HasSubstr(what), HasSubstr(name)))) << name;
    // With the four names found above, this count leaves no room for a warning about NOTE_1 or the
    // knife.
    EXPECT_EQ(problems.size(), 4u);

    EXPECT_TRUE(db().getDataFromTable("journal", "identity", "NOTE_1"));
    EXPECT_FALSE(db().getDataFromTable("journal", "identity", "NOTE_0"));
    EXPECT_FALSE(db().getDataFromTable("craft", "result_identity", "time_machine"));
    // A recipe that the game knows is looked for too, so that emptying the whole table could not
    // pass as removing the time machine.
    EXPECT_TRUE(db().getDataFromTable("craft", "result_identity", "chair_leg"));
    const DbObject kept = db().first("character");
    EXPECT_EQ(kept.getDataValue("fighting_item_1"), "knife");
    EXPECT_EQ(kept.getDataValue("fighting_item_2"), "");
    EXPECT_EQ(db().first("settings").getDataValue("passive_perk"), "");
}

/// A hero stored in the basement wakes there while it is open, without a word.
TEST_F(StrangeSave, AHeroInTheOpenBasementStaysThere)
{
    emptyTower();
    // This is what sets the case apart from the closed basement above, where the same floor name
    // sends the hero home.
    db().require("cutscenes", "name", "end_3").saveValue("is_unlocked", true);
    DbObject character = db().first("character");
    character.setDataValue("floor_name", "floor_-3");
    // In the basement the room bears the floor's own name, so the hero's place reads floor_-3
    // twice.
    character.saveValue("room_name", "floor_-3");
    quitAndContinue();
    EXPECT_EQ(heroPlace(), "floor_-3/floor_-3");
}

} // namespace
} // namespace vantor
