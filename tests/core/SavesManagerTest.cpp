/*
 * Checks when the store reaches the disk and what outlasts a new game, a version reset or a
 * restart. Records live in the store and settings such as levels and the window in the
 * preferences, so a reset can empty the first and leave the second. Most tests change records or
 * settings, drive a manager or the runtime, and then read back through the store, the preferences
 * or the save files. Those about saving need the saves manager fetched before frames run, and a
 * hero reported as existing before an autosave is expected.
 */
#include "core/saves/SavesManager.h"

#include "CoreTest.h"
#include "core/events/GameUpdater.h"
#include "core/saves/CutscenesManager.h"
#include "core/saves/SettingsManager.h"
#include "core/services/HeroQueries.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using SavesManagerTest = CoreTest;

TEST_F(SavesManagerTest, ANewGameKeepsOnlyTheLastingProgress)
{
    // Both look their record up again at each use, so the checks after the restart read the
    // reloaded store and not a record held from before it.
    const auto perk = [] { return db().require("perks", "name", "ACTIVE_PERK_2"); };
    const auto counter = [](const char* name) { return db().require("achievement_vars", "name", name); };
    // NOTE_2 goes in ahead of NOTE_1 so that the check at the end tells the order of finding from
    // a sorted one.
    addItem("journal", "NOTE_2");
    addItem("journal", "NOTE_1");
    addItem("character_inventory", "wood");
    perk().saveValue("state", "used");
    perk().saveValue("is_available", true);
    counter("death_count").saveValue("value", 4);
    // The flag's fresh value is true, so false is the change that a new game must undo, while
    // death_count in the same table must stay at 4.
    counter("vegan_flag").saveValue("value", false);
    db().first("dictaphone").saveValue("isKnown", true);
    db().first("achievements").saveValue("is_unlocked", true);
    CutscenesManager::getI().unlockCutscene("end_2");
    SettingsManager::getI().setActivePerk("ACTIVE_PERK_2");
    // Asking is what uses the hint up. After the new game the first request is granted again and
    // the second refused, which shows that the progress was cleared and is being kept anew.
    SettingsManager::getI().letMeShowTutorial(1);

    SavesManager::getI().beginNewGame();
    restart();

    EXPECT_THAT(column("journal", "identity"), ElementsAre("NOTE_2", "NOTE_1"));
    EXPECT_EQ(db().count("character_inventory"), 0u);
    EXPECT_EQ(perk().getDataValue("state"), "ready");
    EXPECT_TRUE(perk().getBool("is_available"));
    EXPECT_EQ(counter("death_count").getInt("value"), 4);
    EXPECT_TRUE(counter("vegan_flag").getBool("value"));
    EXPECT_TRUE(db().first("dictaphone").getBool("isKnown"));
    // The store's own mark is cleared even though it was set just before; achievements return only
    // at sign-in, from outside the store.
    EXPECT_FALSE(db().first("achievements").getBool("is_unlocked"));
    EXPECT_TRUE(db().require("cutscenes", "name", "end_2").getBool("is_unlocked"));
    EXPECT_EQ(SettingsManager::getI().activePerk(), "ACTIVE_PERK_2");
    EXPECT_TRUE(SettingsManager::getI().letMeShowTutorial(1));
    EXPECT_FALSE(SettingsManager::getI().letMeShowTutorial(1));
}

TEST_F(SavesManagerTest, OnlyAVersionTooOldResetsTheStoreAndPreferencesOutliveIt)
{
    db().first("settings").saveValue("sound", 40);
    // This read matters: it copies the store's 40 into the preferences. Without it the last check
    // would take its level from the store after the reset.
    EXPECT_EQ(SettingsManager::getI().soundsLevel(), 40);
    addItem("journal", "NOTE_1");
    // The limit lies between 0.021, which is kept, and 0.02, which is reset. The note is added
    // once, before the loop, so the version that wipes it has to come last.
    for (const auto& [version, notesLeft] : {std::pair{"0.03", 1u}, {"0.021", 1u}, {"0.02", 0u}}) {
        db().first("system").saveValue("db_version", version);
        SavesManager::getI().checkDbVersion();
        EXPECT_EQ(db().count("journal"), notesLeft) << version;
        EXPECT_THAT(takeProblems(), testing::SizeIs(notesLeft == 0 ? 1 : 0)) << "only a reset is logged";
    }
    EXPECT_EQ(SettingsManager::getI().soundsLevel(), 40);
}

TEST_F(SavesManagerTest, TheWindowIsKeptInTheResolutionAndTheWindowMode)
{
    EXPECT_EQ(SettingsManager::getI().windowPlacement(), WindowPlacement{}) << "a first run chooses its own";
    // A negative x is a valid place, as on a screen to the left of the main one, and must not be
    // taken for a missing value.
    const WindowPlacement left{.size = {1000, 700}, .position = PixelPoint{-20, 90}, .isFullScreen = true};
    SettingsManager::getI().keepWindowPlacement(left);
    restart();
    EXPECT_EQ(SettingsManager::getI().windowPlacement(), left);
    EXPECT_EQ(preferences().getString("settings_resol_w"), "1000");
    EXPECT_EQ(preferences().getString("settings_resol_h"), "700");
    EXPECT_FALSE(SettingsManager::getI().isWindowed());

    // A width that is no number reads as 0. Losing y alone drops the whole position, although x
    // still holds -20, and choosing windowed mode clears the full screen flag.
    preferences().setString("settings_resol_w", "wide");
    preferences().setString("settings_window_y", "");
    SettingsManager::getI().setIsWindowed(true);
    const WindowPlacement damaged = SettingsManager::getI().windowPlacement();
    EXPECT_EQ(damaged.size.width, 0);
    EXPECT_FALSE(damaged.position);
    EXPECT_FALSE(damaged.isFullScreen);
}

TEST_F(SavesManagerTest, SavesByItselfDuringPlayAndOnPauseAndQuit)
{
    // On disk, in whichever of the two files was written last.
    const auto isSavedAfter = [this](const std::string& note, const std::function<void()>& action) {
        // Each call brings a note of its own, so an earlier save cannot satisfy a later check.
        // Writing is waited for before the files are read, and a file that does not exist counts
        // as empty.
        addItem("journal", note);
        action();
        db().finishWriting();
        return std::ranges::any_of(std::array{"Db.xml", "Db_bak.xml"},
            [&](const char* file) { return readFile(saveFile(file)).value_or("").find(note) != std::string::npos; });
    };
    const auto playThreeMinutes = [this] {
        // The bound is inclusive, which runs one frame more than three minutes and so passes the
        // moment when an autosave falls due.
        for (int frame = 0; frame <= Time::framesIn(180); ++frame)
            runtime->step();
    };
    SavesManager::getI();
    // No hero exists yet, so the same three minutes that save in the house must save nothing here.
    EXPECT_FALSE(isSavedAfter("in the menu", playThreeMinutes));
    HeroQueries::get().exists = [] { return true; };
    EXPECT_TRUE(isSavedAfter("in the house", playThreeMinutes));
    EXPECT_TRUE(isSavedAfter("on a pause", [this] { runtime->setPaused(true); }));
    // The runtime is still paused from the check before, so quitting has to save the new note even
    // then.
    EXPECT_TRUE(isSavedAfter("on quitting", [this] { runtime->quit(); }));
}

TEST_F(SavesManagerTest, TheFourthEndingIsMarkedOnTheThirdAndStays)
{
    CutscenesManager& cutscenes = CutscenesManager::getI();
    // The order matters: end_4 leaves the text Truely in place of True, and unlocking end_3
    // afterwards must not write a plain True over it.
    cutscenes.unlockCutscene("end_4");
    cutscenes.unlockCutscene("end_3");
    EXPECT_THAT(column("cutscenes", "is_unlocked"), ElementsAre("True", "False", "False", "Truely"));
    cutscenes.setCurrentCutscene("end_3");
    EXPECT_EQ(cutscenes.getCurrentCutscene(), "end_3");
}

/// During play the store goes to the disk every three minutes, and not a frame before each.
TEST_F(SavesManagerTest, AnAutosaveComesEveryThreeMinutesOfPlay)
{
    const auto isOnDisk = [this](const std::string& note) {
        db().finishWriting();
        return std::ranges::any_of(std::array{"Db.xml", "Db_bak.xml"},
            [&](const char* file) { return readFile(saveFile(file)).value_or("").find(note) != std::string::npos; });
    };
    SavesManager::getI();
    HeroQueries::get().exists = [] { return true; };
    const double start = Time::now();
    // Two periods show that the timer starts again after a save. The first is checked at 179.5 and
    // 180.5 seconds, the second at 359.5 and 360.5; each note is added after the save before it,
    // so only its own period's save can hold it.
    for (const int period : {1, 2}) {
        const std::string note = fmt::format("period {}", period);
        addItem("journal", note);
        while (Time::now() < start + period * 180 - 0.5)
            runtime->step();
        EXPECT_FALSE(isOnDisk(note)) << period;
        while (Time::now() < start + period * 180 + 0.5)
            runtime->step();
        EXPECT_TRUE(isOnDisk(note)) << period;
    }
}

/// A pause or a quit may be the last that the game sees, so the save is whole and named before either returns.
TEST_F(SavesManagerTest, APauseLeavesTheSaveWholeAndNamedAtOnce)
{
    SavesManager::getI();
    runtime->step();
    for (const char* note : {"first pause", "second pause"}) {
        addItem("journal", note);
        runtime->setPaused(true);
        // The preference holds the part of the name between Db and .xml, so _bak would mean
        // Db_bak.xml. It is read after each pause, and nothing here waits for the writing to
        // finish: the pause must have done so itself.
        const std::string named = fmt::format("Db{}.xml", preferences().getString("end_save_name"));
        EXPECT_THAT(readFile(saveFile(named)).value_or(""), testing::HasSubstr(note)) << named;
        // Play resumes for a frame so that the next pause is a new one and not a repeat of a state
        // already set.
        runtime->setPaused(false);
        runtime->step();
    }
}

/// A second frame driver destroys itself at once, and the first goes on handing the saves manager its frames: the
/// autosave still comes after three minutes of play.
TEST_F(SavesManagerTest, ASecondFrameDriverGoesAndTheFirstKeepsTheAutosaveComing)
{
    SavesManager::getI();
    GameUpdater* const first = GameUpdater::instance();
    ASSERT_NE(first, nullptr);
    GameObject& second = Scenes::create("GameUpdater");
    second.add<GameUpdater>();
    runtime->step();
    EXPECT_EQ(GameUpdater::instance(), first);
    // Both objects were given the same name, so the look-up must lead to the first one's object.
    EXPECT_EQ(Scenes::find("GameUpdater"), &first->object());

    HeroQueries::get().exists = [] { return true; };
    addItem("journal", "after the second");
    const double start = Time::now();
    // Half a second beyond the three minutes leaves room for the frame on which the save falls
    // due.
    while (Time::now() < start + 180.5)
        runtime->step();
    db().finishWriting();
    EXPECT_TRUE(std::ranges::any_of(std::array{"Db.xml", "Db_bak.xml"}, [&](const char* file) {
        return readFile(saveFile(file)).value_or("").find("after the second") != std::string::npos;
    }));
}

} // namespace
} // namespace vantor
