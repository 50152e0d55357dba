/*
 * Checks, on real files, that a damaged, lost or unwritable save costs as little as possible and
 * that the player is told. Two files, Db.xml and Db_bak.xml, take turns, and the preference
 * end_save_name names the last complete one: empty for the first, "_bak" for the second. The usual
 * test calls saveTwice, spoils something, and reads mark() to learn which save was loaded. After a
 * sound start the first save goes over the file just loaded and the second over the other, so
 * tests save twice to reach both. Writes run on a thread of their own.
 */
#include "CoreTest.h"
#include "core/Numbers.h"
#include "core/db/GameTables.h"
#include "core/localization/LanguageManager.h"
#include "core/saves/SavesManager.h"
#include "core/services/PlayerNotices.h"
#include "support/FullDisk.h"
#include "support/TextEdits.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <regex>
#include <set>
#include <thread>

namespace vantor {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Changes the first match only. A pattern that matches nothing gives the text back unchanged, and
// a dollar sign in the replacement refers to a group of the pattern, as $1 does below.
std::string replaced(const std::string& text, const char* pattern, const char* replacement)
{
    return std::regex_replace(text, std::regex(pattern), replacement, std::regex_constants::format_first_only);
}

class SaveFilesTest : public CoreTest {
protected:
    /// A save is told from the others by the hero's food.
    static int mark() { return db().first("character").getInt("food"); }

    static bool saveMarked(int number)
    {
        db().first("character").saveValue("food", number);
        // flush only begins the write; finishWriting waits for it and tells whether it succeeded.
        // The Update after it ends the frame, as flushes within one frame do not move on to the
        // other file.
        const bool isWritten = db().flush() && db().finishWriting();
        db().Update();
        return isWritten;
    }

    static bool saveMarkedOnAFullDisk(int number)
    {
        // The disk must stay full until saveMarked has waited for the writing thread, so the guard
        // lives to the end of this method.
        const FullDisk full;
        return saveMarked(number);
    }

    /// A run's tower: the penthouse's record, then floors 99 to 1, and a thing in it.
    static void raiseTower()
    {
        for (int number = 99; number >= 1; --number)
            addItem("floors", "").saveValue("name", fmt::format("floor_{}", number));
        DbObject thing("room_objects");
        thing.setDataValue("name", "armchair");
        thing.setDataValue("floor_index", 50);
        db().insert(thing);
    }

    /// Leaves 1 in Db.xml and the newer 2 in Db_bak.xml.
    void saveTwice(const std::function<void()>& play = {})
    {
        // The runtime must be gone before its folder is removed under it. What play adds comes
        // before both saves, so each of them holds it. The last restart leaves the save unread
        // until db() is first used, so a test may still spoil a file afterwards.
        runtime.reset();
        std::filesystem::remove_all(folder.path());
        restart();
        if (play)
            play();
        saveMarked(1);
        saveMarked(2);
        restart();
    }

    // A missing file reads as a text of its own, so that a comparison can tell it from an empty
    // one.
    std::string read(std::string_view name) const { return readFile(saveFile(name)).value_or("(missing)"); }
    void write(std::string_view name, const std::string& text) const { std::ofstream(saveFile(name)) << text; }
};

TEST_F(SaveFilesTest, FlushesTakeTurnsByFrameAndTheNewestIsLoaded)
{
    SavesManager::getI();
    db().flush();
    db().flush();
    // Two flushes in one frame have not touched the second file; its turn comes with the step.
    EXPECT_FALSE(exists(saveFile("Db_bak.xml")));
    runtime->step();
    EXPECT_EQ(db().endName(), "_bak");

    for (int number = 1; number <= 3; ++number) {
        saveMarked(number);
        restart();
        EXPECT_EQ(mark(), number);
        // This goes over the file just loaded, so the next number lands in the other one. The
        // rounds thus load from both files in turn, and the number must win over the 0 beside it.
        saveMarked(0);
    }
}

TEST_F(SaveFilesTest, ADamagedSaveIsKeptAsideAndTheOtherIsLoaded)
{
    saveTwice(raiseTower);
    const std::string sound = read("Db_bak.xml");
    // A hundred thousand elements, one inside the other, and all closed again: the text is well
    // formed, and its depth alone speaks against it. A reader that calls itself for each level
    // could run out of stack here.
    std::string deeplyNested = "<root>";
    for (const char* tag : {"<a>", "</a>"}) {
        for (int i = 0; i < 100'000; ++i)
            deeplyNested += tag;
    }
    // Puts the given number of like things into one room of floor 50, ahead of the armchair that
    // raiseTower left there.
    const auto roomWith = [&sound](size_t things) {
        std::string room = "<room_objects>";
        for (size_t i = 0; i < things; ++i)
            room += R"(<record name="armchair" floor_index="50" room="left" x="0" y="0" state=""/>)";
        return replaced(sound, "<room_objects>", room.c_str());
    };
    // The damages run from files that are no XML at all to well-formed ones that contradict the
    // game. The misnamed floor, for example, leaves floor_51 twice and floor_50 not at all, and
    // the garbled health has a letter o between its digits.
    const std::map<std::string, std::string> damages{
        {"a room fuller than any that the game makes", roomWith(GameTables::mostRecordsInRoom + 1)},
        {"empty", ""},
        {"cut in half", sound.substr(0, sound.size() / 2)},
        {"last bytes lost", sound.substr(0, sound.size() - 4)},
        {"zeroed", std::string(sound.size(), '\0')},
        {"deeply nested", deeplyNested + "</root>"},
        {"a table missing", replaced(sound, "<journal/>", "")},
        {"a table twice", replaced(sound, "<journal/>", "<journal/><journal/>")},
        {"no hero", replaced(sound, "<record floor_name[^>]*>", "")},
        {"a word for a number", replaced(sound, " health=\"100\"", " health=\"1o0\"")},
        {"a number missing", replaced(sound, " health=\"100\"", "")},
        {"a garbled counter", replaced(sound, "mop_count\" value=\"0", "mop_count\" value=\"?")},
        {"no floors", replacedSpan(sound, "<floors>", "</floors>", "<floors/>")},
        {"nothing in the tower", replacedSpan(sound, "<room_objects>", "</room_objects>", "<room_objects/>")},
        {"a floor skipped", replaced(sound, "<record name=\"floor_50\"[^>]*>", "")},
        {"a floor misnamed", replaced(sound, "name=\"floor_50\"", "name=\"floor_51\"")},
        {"a floor too many", replaced(sound, "(<record name=\"floor_1\"[^>]*>)", "$1<record name=\"floor_0\"/>")},
    };
    for (const auto& [name, damaged] : damages) {
        SCOPED_TRACE(name);
        saveTwice(raiseTower);
        // No restart is needed after this, since the save is read at the first use of db(), which
        // is in mark().
        write("Db_bak.xml", damaged);
        EXPECT_EQ(mark(), 1);
        // Two saves give both files a turn, so the damaged one would be written over if it were
        // not set aside first.
        saveMarked(3);
        saveMarked(4);
        // Comparing inside EXPECT_TRUE keeps a failure from printing two whole saves.
        EXPECT_TRUE(read("Db_bak.damaged-1.xml") == damaged);
        EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("is damaged")));
    }
}

TEST_F(SaveFilesTest, WithoutASoundPreferenceTheSaveWrittenLastIsLoadedAndNeverWrittenOver)
{
    const std::map<std::string, std::function<void(const Path&)>> preferenceDamages{
        {"deleted", [](const Path& file) { std::filesystem::remove(file); }},
        {"garbled", [](const Path& file) { std::ofstream(file) << "{\"end_save_name\": "; }},
        {"a folder",
            [](const Path& file) {
                // A folder cannot be made where a file of that name still stands.
                std::filesystem::remove(file);
                std::filesystem::create_directory(file);
            }},
        {"naming neither", [](const Path& file) { std::ofstream(file) << R"({"end_save_name": "_old"})"; }},
        {"a number", [](const Path& file) { std::ofstream(file) << R"({"end_save_name": 1})"; }},
    };
    using namespace std::chrono_literals;
    for (const auto& [damage, spoil] : preferenceDamages) {
        for (const std::string_view newer : {"Db.xml", "Db_bak.xml"}) {
            SCOPED_TRACE(fmt::format("preferences {}, {} newer", damage, newer));
            saveTwice();
            runtime.reset();
            // Both times are set from one reading of the clock, ten seconds apart, so neither the
            // speed of the test nor a coarse file clock can blur which file is newer. The runtime
            // is already gone and writes nothing in between.
            const auto now = std::filesystem::file_time_type::clock::now();
            std::filesystem::last_write_time(saveFile("Db.xml"), now - (newer == "Db.xml" ? 0s : 10s));
            std::filesystem::last_write_time(saveFile("Db_bak.xml"), now - (newer == "Db.xml" ? 10s : 0s));
            // saveTwice left 1 in Db.xml and 2 in Db_bak.xml, so the mark tells which of them was
            // chosen.
            const int newest = newer == "Db.xml" ? 1 : 2;
            spoil(folder.path() / "preferences.json");
            restart();
            EXPECT_EQ(mark(), newest);
            // With no usable preference, no save was named, so none can be missing.
            EXPECT_EQ(db().savesAtStart().isNamedSaveMissing, false);
            // remove_all also takes away the folder that one of the damages puts here; a new
            // preference could not be written in its place.
            std::filesystem::remove_all(folder.path() / "preferences.json");
            saveMarked(3);
            EXPECT_THAT(read(newer), HasSubstr("food=\"3\"")) << "the save loaded is the one written over first";
            saveMarked(4);
            restart();
            EXPECT_EQ(mark(), 4);
            takeProblems();
        }
    }
}

TEST_F(SaveFilesTest, TheSaveThatThePreferenceNamesGoneTheOlderIsLoadedAndThePlayerTold)
{
    const std::map<std::string, std::function<void(const Path&)>> losses{
        {"deleted", [](const Path& file) { std::filesystem::remove(file); }},
        {"a broken link",
            [this](const Path& file) {
                std::filesystem::remove(file);
                // The link's target does not exist. Such a save must count as gone, just like a
                // deleted one.
                std::filesystem::create_symlink(folder.path() / "nowhere.xml", file);
            }},
    };
    for (const auto& [loss, lose] : losses) {
        SCOPED_TRACE(loss);
        saveTwice();
        runtime.reset();
        lose(saveFile("Db_bak.xml"));
        restart();
        EXPECT_EQ(mark(), 1);
        EXPECT_TRUE(db().savesAtStart().isNamedSaveMissing);
        SavesManager::getI().tellOfSavesAtStart();
        EXPECT_EQ(PlayerNotices::get().next(), localize("save_missing_older_loaded"));
        // The save goes to the place of the lost Db_bak.xml, not over the one just loaded. After
        // that the preference names a file that exists, so the next start has nothing to report.
        saveMarked(3);
        EXPECT_THAT(read("Db.xml"), HasSubstr("food=\"1\"")) << "the older save stays until a newer is written";
        restart();
        EXPECT_EQ(mark(), 3);
        EXPECT_FALSE(db().savesAtStart().isNamedSaveMissing);
    }
}

TEST_F(SaveFilesTest, AWriteLostAtTheEndOfASessionIsToldAtTheNextStartOnly)
{
    saveTwice();
    // The 2 in Db_bak.xml survives this failed write, and the loss itself is remembered beyond the
    // session, so that the next start can tell of it.
    EXPECT_FALSE(saveMarkedOnAFullDisk(3));
    takeProblems();
    restart();
    EXPECT_EQ(mark(), 2);
    EXPECT_TRUE(db().savesAtStart().isLastWriteLost);
    SavesManager::getI().tellOfSavesAtStart();
    EXPECT_EQ(PlayerNotices::get().next(), localize("last_write_lost"));

    // A failure followed by a save that succeeds must leave no notice: what counts is whether the
    // session's last write was kept.
    EXPECT_FALSE(saveMarkedOnAFullDisk(4));
    EXPECT_TRUE(saveMarked(5)) << "the other file takes it";
    takeProblems();
    restart();
    EXPECT_EQ(mark(), 5);
    EXPECT_FALSE(db().savesAtStart().isLastWriteLost) << "the session's end was kept";
}

TEST_F(SaveFilesTest, SavesThatCannotBeLookedAtAreNeitherLoadedNorWrittenOver)
{
    saveTwice();
    runtime.reset();
    const Path moved = folder.path() / "moved";
    std::filesystem::rename(folder.path() / "Savegames", moved);
    // The link points to its own name, so following it goes round in a circle and each look into
    // the folder fails. That is neither a folder with saves nor one without, and the game must not
    // take it for a first start.
    std::filesystem::create_symlink("Savegames", folder.path() / "Savegames");
    restart();
    // An ASSERT, because the next line reads through the value.
    ASSERT_TRUE(db().savesAtStart().unreadable);
    EXPECT_EQ(db().savesAtStart().unreadable->about, folder.path() / "Savegames");
    EXPECT_FALSE(saveMarked(3));
    // The link must not be replaced by a fresh folder, which would hide from the player that the
    // saves could not be reached.
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "Savegames"));
    SavesManager::getI().tellOfSavesAtStart();
    EXPECT_THAT(PlayerNotices::get().next(),
        AllOf(HasSubstr(localize("saves_unreadable")), HasSubstr((folder.path() / "Savegames").string())));
    const std::string saves = (folder.path() / "Savegames").string();
    EXPECT_THAT(takeProblems(),
        testing::UnorderedElementsAre(testing::StartsWith("Could not make the folder " + saves),
            testing::StartsWith("Could not look into " + saves)))
        << "each said once";

    runtime.reset();
    // This removes the link itself, not what it points to. With the real folder back, the loaded 2
    // shows that the failed save did no harm.
    std::filesystem::remove(folder.path() / "Savegames");
    std::filesystem::rename(moved, folder.path() / "Savegames");
    restart();
    EXPECT_EQ(mark(), 2);
}

TEST_F(SaveFilesTest, ANoticeNamesWhatFailedAndOnWhatFile)
{
    struct Case {
        std::string_view plantedAt;
        std::string_view told;
    };
    for (const auto& [plantedAt, told] :
        {Case{"Db.xml.tmp", "save_failed_in_the_way"}, Case{"DbScheme.xml", "scheme_failed"}}) {
        SCOPED_TRACE(plantedAt);
        saveTwice();
        runtime.reset();
        // A scheme file stands there already and has to go first; for the draft there may be
        // nothing to remove, which is no error.
        std::filesystem::remove(saveFile(plantedAt));
        // The folder planted in the file's place has a folder inside, so it can neither be removed
        // as an empty one nor replaced by a rename.
        std::filesystem::create_directories(saveFile(plantedAt) / "in the way");
        restart();
        SavesManager::getI();
        // One of the two saves has to pass through Db.xml.tmp, whichever file comes first. A
        // blocked scheme stops neither of them, so 4 is loaded in that case.
        saveMarked(3);
        saveMarked(4);
        runtime->step();
        EXPECT_THAT(
            PlayerNotices::get().next(), AllOf(HasSubstr(localize(told)), HasSubstr(saveFile(plantedAt).string())));
        takeProblems();
        restart();
        EXPECT_EQ(mark(), plantedAt == "DbScheme.xml" ? 4 : 3) << "what could be saved is";
        takeProblems();
        std::filesystem::remove_all(saveFile(plantedAt));
    }
}

TEST_F(SaveFilesTest, AnOpeningCutShortHoldsNoRunButIsNoDamage)
{
    saveTwice(raiseTower);
    // Only the last row is cut, so the floors break off without a gap. A floor missing from the
    // middle counts as damage, as floor_50 does among the damages above. The 99 rows left are the
    // penthouse and floors 99 to 2.
    write("Db_bak.xml", replaced(read("Db_bak.xml"), "<record name=\"floor_1\"[^>]*>", ""));
    EXPECT_EQ(mark(), 2);
    EXPECT_EQ(db().count("floors"), 99u);
}

TEST_F(SaveFilesTest, AFieldWrittenTwiceKeepsItsFirstValueWithAWarning)
{
    saveTwice(raiseTower);
    // The second value is 7, so a mark of 2 shows that the first was kept. Had the save been taken
    // for damaged, the older one would give 1.
    std::string save = replaced(read("Db_bak.xml"), " food=\"2\"", R"( food="2" food="7")");
    // The new attribute is put in front of the record's own, so the field now stands twice in one
    // row. The warning names the table and the field.
    save = replaced(save, "<record name=\"floor_50\"", R"(<record name="floor_50" left_known="True")");
    write("Db_bak.xml", save);
    restart();
    EXPECT_EQ(mark(), 2);
    EXPECT_THAT(takeProblems(),
        testing::UnorderedElementsAre(HasSubstr("character.food twice"), HasSubstr("floors.left_known twice")));
}

TEST_F(SaveFilesTest, NumbersWithWhiteSpaceOrAPlusAreSound)
{
    for (const char* written : {" 2", "+2", "2\t"}) {
        SCOPED_TRACE(written);
        saveTwice();
        // A save refused for such a number would bring back the older one, with mark 1.
        write("Db_bak.xml", replaced(read("Db_bak.xml"), " food=\"2\"", fmt::format(" food=\"{}\"", written).c_str()));
        EXPECT_EQ(mark(), 2);
    }
}

/// Each bounded number of a save comes back from just beyond either end of its range to that end, with a warning, and
/// is kept at the end itself without a word.
TEST_F(SaveFilesTest, EachBoundedNumberIsKeptAtEitherEndOfItsRangeAndBroughtBackFromBeyondIt)
{
    // One number and two values for it: end is the limit itself, which is kept as it is, and
    // beyond lies just outside and must come back as end.
    struct Bound {
        std::string_view table;
        std::string_view field;
        std::string end;
        std::string beyond;
    };
    using Bounds = std::vector<Bound>;
    // The three lists are stored whole, one at a time. A cap such as max_health therefore stands
    // beside the number it bounds, so that health is held by its own limit here, not by a cap left
    // from another list.
    const Bounds lowest = {{"settings", "difficulty", "0", "-1"}, {"settings", "sound", "0", "-1"},
        {"settings", "music", "0", "-1"}, {"character", "max_health", "1", "0.5"}, {"character", "health", "0", "-1"},
        {"character", "max_food", "1", "0.5"}, {"character", "food", "0", "-0.5"},
        {"character", "hunge_factor", "0", "-0.5"}, {"character", "hunge_to_health_factor", "0", "-0.5"},
        {"character", "attack_factor", "0", "-0.5"}, {"character", "damage", "0", "-0.5"},
        {"character_specs", "experience_points_max", "1", "0"}, {"character_specs", "experience_points", "0", "-1"},
        {"character_specs", "level_num", "1", "0"}, {"character_specs", "free_skill_points", "0", "-1"},
        {"character_specs", "speed", "0", "-1"}, {"character_specs", "dexterity", "0", "-1"},
        {"character_specs", "strength", "0", "-1"}, {"character_specs", "accuracy", "0", "-1"},
        {"character_specs", "claim_reward_progress", "0", "-1"}, {"character_specs", "speed_factor", "-1", "-1.5"},
        {"character_specs", "dexterity_factor", "-1", "-1.5"}, {"character_specs", "strength_factor", "0", "-0.5"},
        {"character_specs", "accuracy_factor", "0", "-0.5"}, {"character_specs", "weapon_bonus_factor", "0", "-0.5"},
        {"character_specs", "double_weapon_factor", "0", "-0.5"},
        {"character_specs", "tripple_weapon_factor", "0", "-0.5"}, {"home_progress", "bed_max", "1", "0"},
        {"home_progress", "table_max", "1", "0"}, {"home_progress", "door_max", "1", "0"},
        {"home_progress", "kitchen_max", "1", "0"}, {"home_progress", "bed", "1", "0"},
        {"home_progress", "table", "1", "0"}, {"home_progress", "door", "1", "0"},
        {"home_progress", "kitchen", "1", "0"}, {"home_progress", "rose", "0", "-1"}};
    // The home's highest levels are the game's own.
    const Bounds highest = {{"settings", "difficulty", "4", "5"}, {"settings", "sound", "100", "101"},
        {"settings", "music", "100", "101"}, {"character", "max_health", "1000000", "1000001"},
        {"character", "health", "1000000", "1000001"}, {"character", "max_food", "1000", "1000.5"},
        {"character", "food", "1000", "1000.5"}, {"character", "hunge_factor", "10", "10.5"},
        {"character", "hunge_to_health_factor", "10", "10.5"}, {"character", "attack_factor", "10", "10.5"},
        {"character", "damage", "1000", "1000.5"}, {"character_specs", "speed_factor", "10", "10.5"},
        {"character_specs", "dexterity_factor", "10", "10.5"}, {"character_specs", "strength_factor", "10", "10.5"},
        {"character_specs", "accuracy_factor", "10", "10.5"}, {"character_specs", "weapon_bonus_factor", "10", "10.5"},
        {"character_specs", "double_weapon_factor", "10", "10.5"},
        {"character_specs", "tripple_weapon_factor", "10", "10.5"}, {"home_progress", "bed_max", "3", "4"},
        {"home_progress", "table_max", "4", "5"}, {"home_progress", "door_max", "3", "4"},
        {"home_progress", "kitchen_max", "4", "5"}, {"home_progress", "bed", "3", "4"},
        {"home_progress", "table", "4", "5"}, {"home_progress", "door", "3", "4"},
        {"home_progress", "kitchen", "4", "5"}, {"home_progress", "rose", "1", "2"}};
    // A number bounded by another field is kept within that field's value, which is in range itself; and the rows that
    // a run adds, a thing's place in its room and a count in the bag, are bounded too.
    const Bounds belowOtherFields = {{"character", "max_health", "50", "50"}, {"character", "health", "50", "50.5"},
        {"character", "max_food", "80", "80"}, {"character", "food", "80", "81"},
        {"home_progress", "bed_max", "2", "2"}, {"home_progress", "bed", "2", "3"},
        {"home_progress", "table_max", "2", "2"}, {"home_progress", "table", "2", "3"},
        {"home_progress", "door_max", "2", "2"}, {"home_progress", "door", "2", "3"},
        {"home_progress", "kitchen_max", "2", "2"}, {"home_progress", "kitchen", "2", "4"},
        {"room_objects", "x", "5000", "5000.5"}, {"room_objects", "y", "-5000", "-5000.5"},
        {"character_inventory", "count", "1", "0"}};
    // The bag and the rooms have no row of their own in a new game's state as used here, so the
    // last three bounds need these two rows to act on.
    addItem("character_inventory", "water").saveValue("count", 1);
    DbObject thing("room_objects");
    thing.setDataValue("name", "armchair");
    thing.setDataValue("floor_index", 99);
    db().insert(thing);
    for (const auto& [name, bounds] :
        {std::pair{"lowest", &lowest}, {"highest", &highest}, {"below other fields", &belowOtherFields}}) {
        // The values beyond come first and those at the limit second, so the second pass also
        // shows that a number once brought back raises no further warning.
        for (const bool isBeyond : {true, false}) {
            SCOPED_TRACE(fmt::format("{} {}", name, isBeyond ? "beyond" : "at"));
            for (const auto& [table, field, end, beyond] : *bounds)
                db().first(table).saveValue(field, isBeyond ? beyond : end);
            ASSERT_TRUE(db().flush() && db().finishWriting());
            restart();
            size_t broughtIn = 0;
            for (const auto& [table, field, end, beyond] : *bounds) {
                // Compared as numbers, since a limit may be written in another way than in the
                // list.
                EXPECT_EQ(Converter::ParseFloat(db().first(table).getDataValue(field)), Converter::ParseFloat(end))
                    << table << "." << field << " stored as " << (isBeyond ? beyond : end);
                // One warning is due for each value brought back. Where end and beyond are equal,
                // the row only sets a cap for others: max_health 50 is stored for health 50.5 and
                // counts for nothing, so the third list gives 9 warnings from 15 rows.
                broughtIn += isBeyond && beyond != end ? 1 : 0;
            }
            EXPECT_EQ(takeProblems().size(), broughtIn);
        }
    }
}

TEST_F(SaveFilesTest, RandomGarblingNeverCostsMoreThanTheLastSave)
{
    saveTwice();
    const std::string sound = read("Db_bak.xml");
    // The fixed seed makes a failing round come back the same on each run.
    Random random(7);
    for (int round = 0; round < 100; ++round) {
        // Each round starts from the sound text again, so the garbling does not add up. At most
        // three bytes differ, as a pick may hit the same place twice or draw the byte already
        // there.
        std::string garbled = sound;
        for (int i = 0; i < 3; ++i)
            random.pick(garbled) = static_cast<char>(random.next(256));
        write("Db_bak.xml", garbled);
        restart();
        EXPECT_THAT(mark(), testing::AnyOf(1, 2));
    }
    takeProblems();
}

TEST_F(SaveFilesTest, OnlyWithNoUsableFileDoesTheGameStartAfresh)
{
    saveTwice();
    remove(saveFile("Db_bak.xml"));
    EXPECT_EQ(mark(), 1);

    write("Db.xml", "one");
    write("Db_bak.xml", "two");
    restart();
    // 100 is the food of a new hero, which neither of the saves held.
    EXPECT_EQ(mark(), 100);
    // With nothing left to load, both files are set aside without a save having been asked for.
    EXPECT_EQ(read("Db.damaged-1.xml") + read("Db_bak.damaged-1.xml"), "onetwo");
    EXPECT_EQ(takeProblems().size(), 2u);
}

TEST_F(SaveFilesTest, ADamagedOlderSaveIsNotOverwrittenEither)
{
    saveTwice();
    // The name with 1 is taken, so the newly damaged file has to get the next free number.
    write("Db.damaged-1.xml", "from before");
    write("Db.xml", "broken");
    // The first save goes over the loaded Db_bak.xml; it is the second that reaches the broken
    // Db.xml and sets it aside.
    saveMarked(3);
    saveMarked(4);
    EXPECT_EQ(read("Db.damaged-1.xml"), "from before");
    EXPECT_EQ(read("Db.damaged-2.xml"), "broken");
    EXPECT_EQ(takeProblems().size(), 1u);
}

TEST_F(SaveFilesTest, AnOlderSaveDamagedBeforeTheStartIsSetAsideAtItsFirstWrite)
{
    saveTwice();
    runtime.reset();
    write("Db.xml", "<root><broken");
    restart();
    EXPECT_EQ(mark(), 2);
    saveMarked(3);
    // The first save went to Db_bak.xml, so the damaged file still lies where it was. It is moved
    // only when its own turn comes, with the next save.
    EXPECT_EQ(read("Db.xml"), "<root><broken");
    saveMarked(4);
    EXPECT_EQ(read("Db.damaged-1.xml"), "<root><broken");
    EXPECT_THAT(read("Db.xml"), HasSubstr("food=\"4\""));
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("; it is kept as Db.damaged-1.xml")));
}

TEST_F(SaveFilesTest, ALostSchemeIsWrittenAnewAndCostsNothing)
{
    saveTwice();
    const std::string scheme = read("DbScheme.xml");
    // The cut scheme is no reason to give up the save: the newer one is loaded, and loading alone,
    // with no save made, restores the scheme in full.
    write("DbScheme.xml", scheme.substr(0, 100));
    EXPECT_EQ(mark(), 2);
    EXPECT_EQ(read("DbScheme.xml"), scheme);
}

TEST_F(SaveFilesTest, AnOlderBuildsSaveGainsWhatIsNewAndDropsItsCatalogs)
{
    saveTwice();
    // Four things are taken out of the save: a field, a row of perks, an item's row and a whole
    // table. Each is something that a later build could have added.
    std::string save = replaced(read("Db_bak.xml"), " attack_factor=\"1\"", "");
    save = replaced(save, "<record name=\"ACTIVE_PERK_3\"[^>]*>", "");
    save = replaced(save, "<record identity=\"hands\"[^>]*>", "");
    write("Db_bak.xml", replaced(save, "<journal/>", ""));
    const std::string own = read("DbScheme.xml");
    // The field and the table leave the scheme too. That is what sets this save apart from a
    // damaged one: a table missing from the save alone would count as damage.
    const std::string scheme = replaced(own, "<\\w+ name=\"attack_factor\"[^>]*>", "");
    const std::string older = replacedSpan(scheme, "<journal>", "</journal>", "");
    write("DbScheme.xml", older);

    // The second start meets the same old files, since the first one filled the gaps without
    // writing, and must come to the same result.
    for (int start = 0; start < 2; ++start) {
        restart();
        EXPECT_EQ(mark(), 2);
        EXPECT_EQ(db().first("character").getInt("attack_factor"), 1);
        EXPECT_EQ(db().count("journal"), 0u);
        EXPECT_TRUE(db().getDataFromTable("perks", "name", "ACTIVE_PERK_3"));
        EXPECT_TRUE(db().getDataFromTable("game_items", "identity", "hands"));
    }
    EXPECT_TRUE(read("DbScheme.xml") == older) << "it explains the older save until there is a newer one";
    saveMarked(3);
    // The first save written in the new form brings the full scheme with it.
    EXPECT_TRUE(read("DbScheme.xml") == own);
}

TEST_F(SaveFilesTest, AFullDiskLeavesBothSavesAndTheGameGoesOn)
{
    saveTwice();
    saveMarked(3);
    // The preference is read along with both saves, because naming a save that was not completed
    // would be as bad as spoiling one.
    const auto onDisk = [this] { return read("Db.xml") + read("Db_bak.xml") + read("../preferences.json"); };
    const std::string before = onDisk();

    const bool isWritten = saveMarkedOnAFullDisk(4);

    EXPECT_FALSE(isWritten);
    EXPECT_TRUE(onDisk() == before);
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("Could not write")));
    // The same session goes on to save once there is room again.
    EXPECT_TRUE(saveMarked(5));
    restart();
    EXPECT_EQ(mark(), 5);
}

TEST_F(SaveFilesTest, ALinkInThePlaceOfADraftIsNeverWrittenThrough)
{
    saveTwice();
    const Path elsewhere = folder.path() / "elsewhere.xml";
    // Each save is first written to a draft and then put in place. Opening one of these links for
    // writing would create elsewhere.xml, and moving the link itself into place would make the
    // save a link, so both are checked. Two saves use both drafts.
    for (const std::string_view draft : {"Db.xml.tmp", "Db_bak.xml.tmp"})
        std::filesystem::create_symlink(elsewhere, saveFile(draft));

    EXPECT_TRUE(saveMarked(3));
    EXPECT_TRUE(saveMarked(4));
    EXPECT_FALSE(std::filesystem::exists(elsewhere));
    for (const std::string_view name : {"Db.xml", "Db_bak.xml"})
        EXPECT_FALSE(std::filesystem::is_symlink(saveFile(name))) << name;
    restart();
    EXPECT_EQ(mark(), 4);
}

TEST_F(SaveFilesTest, AFlushRewritesNothingThatTheLastCompletedWriteHolds)
{
    saveTwice();
    // This goes to Db_bak.xml, so Db.xml is next in turn and would change if the flush below wrote
    // anything. A flush with nothing to do still reports success.
    saveMarked(3);
    const std::string older = read("Db.xml");
    EXPECT_TRUE(db().flush() && db().finishWriting());
    db().Update();
    EXPECT_EQ(read("Db.xml"), older) << "nothing had changed";
    restart();
    EXPECT_EQ(mark(), 3);

    EXPECT_FALSE(saveMarkedOnAFullDisk(4));
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("Could not write")));

    // The comparison is with the last write that was completed, not the last one tried. The food
    // has not changed since the failure, yet the 4 is written now.
    EXPECT_TRUE(db().flush() && db().finishWriting()) << "the failed write is tried again";
    restart();
    EXPECT_EQ(mark(), 4);
}

TEST_F(SaveFilesTest, ASaveIsNamedOnlyOnceItsFileIsComplete)
{
    saveTwice();
    saveMarked(3);
    db().first("character").saveValue("food", 7);
    // From here the write may end at any moment, but its result is taken up only by finishWriting
    // or a frame's Update. So the two checks below hold however fast the thread is.
    ASSERT_TRUE(db().flush());
    EXPECT_EQ(preferences().getString("end_save_name"), "_bak");
    EXPECT_THAT(db().savedDocument(), HasSubstr(R"(food="3")"));

    ASSERT_TRUE(db().finishWriting());
    // An empty name stands for Db.xml, which has just been completed.
    EXPECT_EQ(preferences().getString("end_save_name"), "");
    EXPECT_THAT(db().savedDocument(), HasSubstr(R"(food="7")"));
    EXPECT_THAT(read("Db.xml"), HasSubstr(R"(food="7")"));
}

TEST_F(SaveFilesTest, AFrameNamesASaveAsSoonAsItsWriteHasEnded)
{
    using namespace std::chrono_literals;
    saveTwice();
    saveMarked(3);
    db().first("character").saveValue("food", 7);
    ASSERT_TRUE(db().flush());
    // The write ends on a thread of its own, and the next frame names it.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    // The file itself is watched, because finishWriting would do the naming that is left to Update
    // here. The deadline keeps a write that does not come from hanging the test.
    while (read("Db.xml").find(R"(food="7")") == std::string::npos && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    // The file can be in place shortly before its thread has reported the end, so the thread is
    // given a moment more.
    std::this_thread::sleep_for(50ms);
    db().Update();
    EXPECT_EQ(preferences().getString("end_save_name"), "");
    EXPECT_NE(db().savedDocument().find(R"(food="7")"), std::string::npos) << "the last completed write";
}

TEST_F(SaveFilesTest, AKillAtAnyInstantKeepsTheLastCompletedSave)
{
    // Every save adds a note and then begins a new game, which must never be seen without the notes.
    const auto writeForEver = [this](int reports) {
        restart();
        for (;;) {
            addItem("journal", "note");
            SavesManager::getI().beginNewGame();
            db().finishWriting();
            db().Update();
            // The mark is sent after the write has been waited for, so each one stands for a note
            // that is on disk. On failure _exit leaves at once, without running the clean-up of
            // the test process that the child was copied from.
            if (::write(reports, "+", 1) != 1)
                _exit(1);
        }
    };

    // The journal outlives each new game and each kill, so the count carries over from round to
    // round.
    size_t notes = 0;
    Random random(3);
    for (int round = 0; round < 30; ++round) {
        // A fork copies only the calling thread. The runtime with its writing thread must be gone
        // by then, and the child starts one of its own.
        runtime.reset();
        std::array<int, 2> pipeEnds{};
        ASSERT_EQ(pipe(pipeEnds.data()), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0)
            writeForEver(pipeEnds[1]);
        // With this end still open here, the reading below would not see the end of the pipe after
        // the child's death.
        close(pipeEnds[1]);

        char report = 0;
        // Waiting for the first mark makes sure that the child has begun and finished one save
        // before it is killed.
        ASSERT_EQ(::read(pipeEnds[0], &report, 1), 1);
        std::this_thread::sleep_for(std::chrono::microseconds(random.next(20'000)));
        kill(writer, SIGKILL);
        // The child must be gone before a new runtime opens the same folder.
        waitpid(writer, nullptr, 0);
        // The 1 is the mark read above, and the marks still in the pipe are added to it. With 5
        // notes before and 3 marks in all, completed is 8.
        size_t completed = notes + 1;
        while (::read(pipeEnds[0], &report, 1) == 1)
            ++completed;
        close(pipeEnds[0]);

        restart();
        notes = db().count("journal");
        // One more note is allowed, as the kill may fall between the completion of a save and its
        // mark. Fewer would mean that a completed save was lost.
        ASSERT_THAT(notes, testing::AnyOf(completed, completed + 1));
    }
}

/// A field new since an older build is given to each row of a table of fixed rows from that row's own in the game's
/// data, and once.
TEST_F(SaveFilesTest, AnOlderBuildsRowsGainANewFieldEachFromItsOwnRow)
{
    saveTwice();
    const std::pair<std::string, std::string> added[] = {{"perks", "type"}, {"dictaphone", "en"}};
    std::string save = read("Db_bak.xml");
    std::string scheme = read("DbScheme.xml");
    std::vector<std::vector<std::string>> wanted;
    for (const auto& [table, field] : added) {
        // Taken from the untouched save before the field is cut out.
        wanted.push_back(column(table, field));
        // If the rows were all alike, filling them from a single row would pass unnoticed.
        ASSERT_GT(std::set(wanted.back().begin(), wanted.back().end()).size(), 1u) << "rows that differ show it";
        // Cuts only between the table's own tags, as other tables may have a field of the same
        // name. The check on the trimmed text catches a pattern that matches nothing, which would
        // leave the test without an older save.
        const auto withoutField = [&](const std::string& text, const std::string& pattern) {
            const size_t start = text.find("<" + table + ">");
            const size_t end = text.find("</" + table + ">", start);
            EXPECT_NE(end, std::string::npos) << table;
            const std::string span = text.substr(start, end - start);
            const std::string trimmed = std::regex_replace(span, std::regex(pattern), "");
            EXPECT_NE(trimmed, span) << pattern;
            return text.substr(0, start) + trimmed + text.substr(end);
        };
        save = withoutField(save, " " + field + "=\"[^\"]*\"");
        scheme = withoutField(scheme, "<field name=\"" + field + "\"/>");
    }
    write("Db_bak.xml", save);
    write("DbScheme.xml", scheme);
    for (int start = 0; start < 2; ++start) {
        restart();
        ASSERT_EQ(mark(), 2);
        for (size_t i = 0; i < std::size(added); ++i)
            EXPECT_EQ(column(added[i].first, added[i].second), wanted[i]) << added[i].first;
    }
    // Now the values come from a save that holds the field itself.
    saveMarked(3);
    restart();
    for (size_t i = 0; i < std::size(added); ++i)
        EXPECT_EQ(column(added[i].first, added[i].second), wanted[i]) << "saved again";
}

/// The older save is read ahead as the game starts, but what counts at its first write is the file as it is then: one
/// damaged since is set aside, not written over, and one mended since is written over, not set aside.
TEST_F(SaveFilesTest, AnOlderSaveChangedSinceTheStartIsJudgedAsItIsAtItsFirstWrite)
{
    using namespace std::chrono_literals;
    saveTwice();
    const std::string sound = read("Db.xml");
    const std::string broken = "<root><broken";
    const struct {
        const char* change;
        std::string atStart, atWrite;
    } changes[] = {{"damaged", sound, broken}, {"mended", broken, sound}};
    for (const auto& [change, atStart, atWrite] : changes) {
        SCOPED_TRACE(change);
        saveTwice();
        runtime.reset();
        // Written while no runtime is up, so that the start sees this state and no other.
        write("Db.xml", atStart);
        restart();
        ASSERT_EQ(mark(), 2);
        // Long enough for the reading ahead to have taken the file as it was.
        std::this_thread::sleep_for(300ms);
        write("Db.xml", atWrite);
        saveMarked(3);
        // The second save is the one that reaches Db.xml, and there the file is judged by what
        // line for line it holds now.
        saveMarked(4);
        const bool isDamaged = atWrite == broken;
        EXPECT_EQ(read("Db.damaged-1.xml"), isDamaged ? broken : "(missing)");
        EXPECT_THAT(read("Db.xml"), HasSubstr("food=\"4\""));
        EXPECT_EQ(takeProblems().size(), isDamaged ? 1u : 0u);
    }
}

/// A pause and quitting wait until the save is on disk, for the game may be gone before another frame comes: a write
/// that failed is known as they return. At any other moment the write finishes on its own while play goes on.
TEST_F(SaveFilesTest, APauseAndQuittingWaitForTheWriteAndOtherMomentsDoNot)
{
    const struct {
        SaveMoment moment;
        bool waits;
    } moments[] = {{SaveMoment::pause, true}, {SaveMoment::quit, true}, {SaveMoment::autoSave, false},
        {SaveMoment::houseEnded, false}, {SaveMoment::death, false}};
    for (const auto& [moment, waits] : moments) {
        SCOPED_TRACE(static_cast<int>(moment));
        saveTwice();
        ASSERT_EQ(mark(), 2);
        {
            // The full disk spans finishWriting too, so that a write which nobody waited for still
            // fails within it.
            const FullDisk full;
            db().first("character").saveValue("food", 3);
            db().save(moment);
            // A failure shows here only where save itself has waited for the write. For the other
            // moments it comes to light with finishWriting below.
            EXPECT_EQ(db().writeFailure().has_value(), waits);
            db().finishWriting();
        }
        EXPECT_TRUE(db().writeFailure().has_value());
        EXPECT_FALSE(takeProblems().empty());
    }
}

} // namespace
} // namespace vantor
