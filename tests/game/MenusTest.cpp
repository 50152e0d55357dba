#include "core/boot/SceneNames.h"
#include "core/catalogs/RandomGenerationAssistant.h"
#include "core/db/DbManager.h"
#include "core/events/NotificationCenter.h"
#include "core/localization/LanguageManager.h"
#include "core/saves/CutscenesManager.h"
#include "core/saves/SavesManager.h"
#include "core/saves/SettingsManager.h"
#include "core/services/PlayerNotices.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Scenes.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/text/Label.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/UiItem.h"
#include "hotel/building/Pathfinder.h"
#include "hotel/generation/RandomRoomGenerator.h"
#include "hotel/hero/Character.h"
#include "hotel/objects/DoctorWearContainer.h"
#include "hotel/progression/PerksManager.h"
#include "support/Layout.h"
#include "support/PilotTest.h"
#include "support/TextEdits.h"
#include "ui/common/CustomURLButton.h"

#include <SDL.h>

#include <fstream>

namespace vantor {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Menus : public PilotTest {
protected:
    void SetUp() override
    {
        pilot.waitForScene("main_menu");
        db().first("settings").saveValue("tutorial", false);
    }

    void walkTo(std::string_view room)
    {
        pilot.wait(1);
        pilot.click(room);
        ASSERT_TRUE(pilot.stepUntil([] { return !hero().pathfinder->isMoving; }));
    }

    void restartAtMenu()
    {
        pilot.restart();
        pilot.waitForScene("main_menu");
    }

    static std::string setting(std::string_view field) { return db().first("settings").getDataValue(field); }

    /// What tells one tower from another.
    static std::string towerPrint()
    {
        std::string print;
        for (const DbObject& thing : db().fetch("room_objects"))
            print += thing.getDataValue("floor_index") + thing.getDataValue("name") + thing.getDataValue("x") + ",";
        return print;
    }

    /// A run whose hero has walked, left stored, and the menu started afresh.
    std::string storeARun()
    {
        pilot.newGame(1);
        walkTo("floor_99/room_center");
        restartAtMenu();
        return towerPrint();
    }

    void startNewGameThroughTheMenu()
    {
        pilot.click("new_game");
        if (pilot.isShown("sure_menu"))
            pilot.click("sure_menu/yes");
        pilot.click("level_3");
        pilot.click("mods/start");
        pilot.waitForScene("cutscenes_showcase");
    }

    void expectTheStoredRun(const std::string& print)
    {
        pilot.continueGame();
        EXPECT_EQ(towerPrint(), print);
        EXPECT_EQ(hero().model().roomName(), "room_center");
        EXPECT_EQ(setting("difficulty"), "1");
        EXPECT_EQ(
            SavesManager::getI().currentDifficultyKoeff(), RandomGenerationAssistant::getI().number("difficulty_1"));
    }

    /// The newest save, as the disk has it.
    std::string storedFile() const
    {
        db().finishWriting();
        const Path newest
            = folder.path() / "Savegames" / fmt::format("Db{}.xml", preferences().getString("end_save_name"));
        return readFile(newest).value_or("");
    }

    /// Saves the hero's food in the next file, as play does.
    void saveFood(int food)
    {
        db().first("character").saveValue("food", food);
        db().flush();
        db().finishWriting();
        pilot.step();
    }

    /// While the game is away: nothing is left for its end to write.
    void damageSaves(bool isTheOlderToo) const
    {
        const Path saves = folder.path() / "Savegames";
        const std::string newest = preferences().getString("end_save_name");
        std::ofstream(saves / fmt::format("Db{}.xml", newest)) << "<root><cut";
        if (isTheOlderToo)
            std::ofstream(saves / fmt::format("Db{}.xml", newest.empty() ? "_bak" : "")) << "";
    }

    void expectNotice(std::string_view key)
    {
        ASSERT_TRUE(pilot.stepUntil([this] { return pilot.isShown("notification"); }, 1));
        EXPECT_EQ(LanguageManager::Instance().language(), "fr");
        EXPECT_EQ(pilot.text("notification/header"), localize(key));
        pilot.click("notification/ok");
    }
};

TEST_F(Menus, ARunGoesFromTheMenuToStarvationAndUnlocksPerksForTheNext)
{
    EXPECT_FALSE(pilot.isShown("continue"));
    pilot.newGame(1);
    walkTo("floor_99/room_center");

    restartAtMenu();
    pilot.continueGame();
    EXPECT_EQ(hero().model().floorName(), "floor_99");
    walkTo("floor_99/room_left"); // The first of this floor's rooms that he sees in this run.
    hero().model().setFood(0);
    hero().model().setHealth(0.1f);
    pilot.wait(1);
    pilot.click("Home");
    pilot.waitForScene("Death");
    EXPECT_EQ(pilot.text("DeathMenu/floor"), "99");
    std::vector<std::string> advice;
    for (int number = 1; number <= 14; ++number)
        advice.push_back(localize("Advice") + ": " + localize(fmt::format("Advice: {}", number)));
    EXPECT_THAT(pilot.text("DeathMenu/advice"), testing::AnyOfArray(advice));
    EXPECT_EQ(db().require("achievement_vars", "name", "death_count").getInt("value"), 1);

    pilot.wait(1.1f);
    pilot.click("DeathMenu/main_menu");
    pilot.waitForScene("main_menu");
    EXPECT_FALSE(pilot.isShown("continue"));

    // Floor 99 is below floor 100, where the first perks open, and above floor 90, where the second ones do.
    pilot.click("new_game");
    pilot.click("level_1");
    for (const std::string row : {"active", "passive"}) {
        EXPECT_TRUE(pilot.reach(pilot.object("mods/" + row + "/perk_1"))) << row;
        EXPECT_FALSE(pilot.reach(pilot.object("mods/" + row + "/perk_2"))) << row;
    }
}

TEST_F(Menus, ContinueReadsTheHouseWhileTheScreenFadesAndItsLoaderKeepsWhatItWillCopy)
{
    pilot.newGame(1);
    restartAtMenu();
    EXPECT_FALSE(Templates::get().has("Character"));
    pilot.click("continue");
    // The loader frees what the menu used and makes way for the house in the same frame.
    ASSERT_TRUE(pilot.stepUntil([] { return Scenes::currentName() != "main_menu"; }));
    EXPECT_EQ(Scenes::currentName(), SceneNames::house);
    // No floor stands yet, so none of its things was copied.
    EXPECT_TRUE(Templates::get().has("Object_prefabs/enemy_8"));
}

TEST_F(Menus, OnlyUnlockedPerksAndLevelsCanBeChosen)
{
    db().require("perks", "name", "ACTIVE_PERK_3").saveValue("is_available", true);
    pilot.click("new_game");
    EXPECT_TRUE(pilot.isShown("level_4/lock"));
    EXPECT_THROW(pilot.click("level_4"), GameError);
    pilot.click("level_3");
    EXPECT_THROW(pilot.click("mods/passive/perk_3"), GameError);
    pilot.click("mods/back");
    pilot.click("hard_level_menu/close");

    pilot.newGame(3, "", "ACTIVE_PERK_3");
    EXPECT_EQ(setting("difficulty"), "3");
    EXPECT_EQ(setting("active_perk"), "ACTIVE_PERK_3");
    EXPECT_EQ(setting("passive_perk"), "");

    db().first("settings").saveValue("is_hc_available", true); // As after an ending.
    restartAtMenu();
    pilot.click("new_game");
    pilot.click("sure_menu/yes");
    EXPECT_FALSE(pilot.isShown("level_4/lock"));
    pilot.click("level_4");
    EXPECT_TRUE(pilot.isShown("mods/start"));
}

TEST_F(Menus, BackingOutOfANewGameLeavesTheStoredRunAlone)
{
    const std::string print = storeARun();
    const std::string file = storedFile();
    const std::vector<std::string_view> waysOut[] = {
        {"sure_menu/no"},
        {"sure_menu/yes", "hard_level_menu/close"},
        {"sure_menu/yes", "level_3", "mods/back", "hard_level_menu/close"},
    };
    for (const auto& clicks : waysOut) {
        SCOPED_TRACE(clicks.back());
        pilot.click("new_game");
        for (const std::string_view button : clicks)
            pilot.click(button);
        pilot.step(2);
        EXPECT_EQ(storedFile(), file);
        EXPECT_EQ(
            SavesManager::getI().currentDifficultyKoeff(), RandomGenerationAssistant::getI().number("difficulty_1"));
    }
    restartAtMenu();
    EXPECT_EQ(storedFile(), file);
    expectTheStoredRun(print);
}

TEST_F(Menus, TheOpeningShowsItsCaptionPlateOnlyWithACaption)
{
    pilot.click("new_game");
    pilot.click("level_2");
    pilot.click("mods/start");
    pilot.waitForScene("cutscenes_showcase");
    ASSERT_TRUE(pilot.stepUntil([this] { return pilot.isShown("Showcase/start_1_phone"); }));
    const auto& opening = pilot.object("Showcase/start_1_phone").require<SkeletonAnimation>();
    EXPECT_LT(opening.tint("plate").a, 0.1f) << "in its first frame";
    pilot.wait(0.5f);
    EXPECT_EQ(opening.tint("plate").a, 1);
    EXPECT_EQ(opening.tint("caption_1").a, 1);
}

/// While the tower is built after the opening, the loading screen counts up from 1% a floor at a time.
TEST_F(Menus, TheLoadingScreenCountsTheFloorsUpFromOne)
{
    startNewGameThroughTheMenu();
    pilot.wait(1.5f);
    pilot.key(Key::Space);
    ASSERT_TRUE(pilot.stepUntil([this] { return pilot.isShown("loading/texts/progress"); }));
    std::vector<int> shown;
    const std::string prefix = localize("Random generation") + ": ";
    while (pilot.isShown("loading/texts/progress") && Scenes::currentName() != "house") {
        const std::string text = pilot.text("loading/texts/progress");
        if (text.starts_with(prefix)
            && (shown.empty() || std::to_string(shown.back()) + "%" != text.substr(prefix.size())))
            shown.push_back(std::stoi(text.substr(prefix.size())));
        pilot.step();
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 1);
    EXPECT_TRUE(std::ranges::is_sorted(shown)) << testing::PrintToString(shown);
}

TEST_F(Menus, ATowerThatWasCutShortIsNotOffered)
{
    pilot.click("new_game");
    pilot.click("level_2");
    pilot.click("mods/start");
    EXPECT_FALSE(pilot.isShown("buttons")) << "one game at a time is on its way";
    pilot.waitForScene("cutscenes_showcase");
    ASSERT_TRUE(pilot.stepUntil([] { return db().count("floors") > 40; }, 60)) << "the opening ends by itself";

    restartAtMenu();
    EXPECT_FALSE(pilot.isShown("continue"));
    pilot.newGame();
    EXPECT_EQ(db().count("floors"), 100u);
}

TEST_F(Menus, ANewGameLeavesTheStoredRunOnDiskUntilItsTowerIsWhole)
{
    const std::string stored = storeARun();
    preferences().setString(doctorWearPreference, "True");
    startNewGameThroughTheMenu();
    ASSERT_TRUE(pilot.stepUntil([] { return db().count("floors") > 40; }, 60));

    // The player quits in the middle of the opening.
    restartAtMenu();
    ASSERT_TRUE(pilot.isShown("continue"));
    expectTheStoredRun(stored);
    EXPECT_EQ(preferences().getString(doctorWearPreference), "True") << "the hero keeps his clothes";

    restartAtMenu();
    pilot.newGame();
    EXPECT_NE(towerPrint(), stored);
    EXPECT_EQ(preferences().getString(doctorWearPreference), "False");
}

TEST_F(Menus, FaultyRoomRulesAreNamedAndTheOpeningGoesOnWithTheGamesOwn)
{
    const std::string sound = *readFile(dataFolder() / "resources/random_editor/random_editor_data.xml");
    std::string selfContaining = sound;
    selfContaining.replace(selfContaining.find("<indpndnt>"), 10,
        R"(<indpndnt><var name="dresser"><point name="top" x="0" y="9" can_empty="True">
        <var name="dresser" x="0" y="0" use_indpndnt="True"/></point></var>)");
    const std::pair<std::string, std::string> files[] = {
        {"", "No document element"},
        {"<data><left><main_point", "at byte"},
        {sound.substr(0, sound.size() / 2), "at byte"},
        {selfContaining, "holds itself"},
        // As the editor saves it with its red warning: a hall whose one common thing can never follow itself.
        {replacedSpan(sound, "<center>", "</center>",
             R"(<center><main_point x="0" y="0" can_empty="False">
             <var name="palm" x="0" y="0" bg="any" is_unique="False" use_indpndnt="False"/></main_point></center>)"),
            "two candidates"},
    };
    for (const auto& [rules, fault] : files) {
        ASSERT_FALSE(replaceFile(RandomRoomGenerator::editedRulesFile(), rules));
        restartAtMenu();
        pilot.newGame();
        EXPECT_EQ(db().count("floors"), 100u) << fault;
        ASSERT_TRUE(pilot.isShown("notification")) << fault;
        EXPECT_THAT(pilot.text("notification/header"),
            AllOf(HasSubstr(localize("room_rules_set_aside")),
                HasSubstr(RandomRoomGenerator::editedRulesFile().string()), HasSubstr(fault)));
        EXPECT_THAT(pilot.takeProblems(), ElementsAre(HasSubstr("set aside")));
        pilot.click("notification/ok");
    }
}

TEST_F(Menus, ATowerThatCannotBeBuiltLeadsBackToTheStoredRun)
{
    const std::string stored = storeARun();
    startNewGameThroughTheMenu();
    // As if the game's own tuning lacked what a hall needs.
    DbObject doors = db().require("random_generation_vars", "name", "locked_doors_percent");
    db().remove(doors);
    pilot.wait(1.1f);
    pilot.key(Key::Space);

    pilot.waitForScene("main_menu");
    ASSERT_TRUE(pilot.stepUntil([this] { return pilot.isShown("notification"); }, 1));
    EXPECT_THAT(pilot.text("notification/header"),
        AllOf(HasSubstr(localize("new_tower_failed")), HasSubstr("locked_doors_percent")));
    EXPECT_THAT(pilot.takeProblems(), ElementsAre(HasSubstr("No tower can be built")));
    pilot.click("notification/ok");
    ASSERT_TRUE(pilot.isShown("continue"));
    expectTheStoredRun(stored);
}

TEST_F(Menus, SettingsAndLanguageOutlastARestart)
{
    pilot.click("settings");
    pilot.click("prefs_menu/sounds");
    const bool markers = !SettingsManager::getI().markers();
    pilot.click("prefs_menu/markers");
    EXPECT_EQ(SettingsManager::getI().markers(), markers);
    pilot.click("prefs_menu/close");
    pilot.click("language");
    pilot.click("flags/de");
    EXPECT_FALSE(pilot.isShown("language_menu")) << "a choice closes it";

    restartAtMenu();
    EXPECT_EQ(pilot.text("new_game/text"), "Neues Spiel");
    EXPECT_EQ(SettingsManager::getI().soundsLevel(), 0);
    EXPECT_EQ(SettingsManager::getI().markers(), markers);
}

/// A device set to Polish from before the game first starts.
struct PolishDevice {
    PolishDevice() { SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, "pl_PL"); }
    ~PolishDevice() { SDL_ResetHint(SDL_HINT_PREFERRED_LOCALES); }
};

class FirstStart : public PolishDevice, public Menus {};

TEST_F(FirstStart, SpeaksTheDevicesLanguageUntilThePlayerChoosesAnother)
{
    const auto flag = [this] { return pilot.object("language").require<Sprite>().spriteName(); };
    EXPECT_EQ(pilot.text("new_game/text"), "Nowa gra");
    EXPECT_EQ(flag(), "pl");
    restartAtMenu();
    EXPECT_EQ(pilot.text("new_game/text"), "Nowa gra");

    pilot.click("language");
    pilot.click("flags/it");
    EXPECT_EQ(flag(), "it");
    restartAtMenu();
    EXPECT_EQ(LanguageManager::Instance().language(), "it") << "the player's choice outweighs the device's";
    EXPECT_EQ(pilot.text("new_game/text"), "Nuova partita");
    EXPECT_EQ(flag(), "it");
}

TEST_F(Menus, TheTowerBehindTheMenuMakesItsEntranceOnceAndThenGoesRound)
{
    const auto& building = pilot.object("building").require<SkeletonAnimation>();
    EXPECT_EQ(building.animationName(), "begin");
    EXPECT_TRUE(pilot.stepUntil([&] { return building.animationName() == "circle"; }));
    pilot.wait(30);
    EXPECT_EQ(building.animationName(), "circle");
}

TEST_F(Menus, TheGalleryPlaysOnlyWhatWasSeenAndKeepsTheRun)
{
    pilot.newGame();
    CutscenesManager::getI().unlockCutscene("end_3");
    restartAtMenu();
    pilot.click("cutscenes");
    EXPECT_THROW(pilot.click("list/end_4"), GameError);
    pilot.click("list/end_3");
    pilot.waitForScene("cutscenes_showcase");
    pilot.key(Key::Space);
    EXPECT_TRUE(pilot.isShown("Showcase/end_3_phone")) << "not skipped in its first second";

    pilot.waitForScene("main_menu");
    EXPECT_TRUE(pilot.isShown("continue"));
    EXPECT_FALSE(db().require("achievements", "id", "achievement_8").getBool("is_unlocked"));
}

TEST_F(Menus, ADamagedSaveIsToldOfInThePlayersLanguageAndTheOneBeforeItContinues)
{
    SettingsManager::getI().setLang("fr");
    pilot.newGame();
    restartAtMenu();
    saveFood(50);
    saveFood(60);
    damageSaves(false);
    restartAtMenu();
    expectNotice("Save damaged, older loaded");
    EXPECT_TRUE(pilot.isShown("continue"));
    EXPECT_EQ(db().first("character").getInt("food"), 50);
    EXPECT_THAT(pilot.takeProblems(), testing::ElementsAre(testing::HasSubstr("is damaged")));

    saveFood(70);
    damageSaves(true);
    restartAtMenu();
    expectNotice("Saves damaged, new game");
    EXPECT_FALSE(pilot.isShown("continue"));
    EXPECT_THAT(pilot.takeProblems(), testing::Each(testing::HasSubstr("is damaged")));
}

TEST_F(Menus, NoticesTakeTurnsAndOutlastASceneChange)
{
    auto showsNotice = [this] { return pilot.stepUntil([this] { return pilot.isShown("notification"); }, 1); };
    PlayerNotices::get().tell("The first");
    PlayerNotices::get().tell("The second");
    PlayerNotices::get().tell("The first");
    ASSERT_TRUE(showsNotice());
    EXPECT_EQ(pilot.text("notification/header"), "The first");

    // Unanswered when its scene ends, so it is shown again in the next.
    Scenes::load(SceneNames::mainMenuLoader);
    pilot.step();
    pilot.waitForScene("main_menu");
    ASSERT_TRUE(showsNotice());
    EXPECT_EQ(pilot.text("notification/header"), "The first");
    pilot.click("notification/ok");
    ASSERT_TRUE(showsNotice());
    EXPECT_EQ(pilot.text("notification/header"), "The second");
    pilot.click("notification/ok");
    pilot.step(2);
    EXPECT_FALSE(pilot.isShown("notification"));
}

/// What changes while an ending's film plays is saved as soon as it is over, and not first in the menu, which a kill
/// may never let come.
TEST_F(Menus, AnEndingIsSavedOnceItsFilmIsOver)
{
    pilot.waitForScene("main_menu");
    auto& cutscenes = CutscenesManager::getI();
    cutscenes.cutsceneForShow = "end_2";
    cutscenes.isEnd = true;
    Scenes::load(SceneNames::cutscenesLoader);
    pilot.waitForScene("cutscenes_showcase");
    pilot.wait(1.5f);
    db().require("achievement_vars", "name", "laborant_count").saveValue("value", 1234);
    pilot.key(Key::Space);
    pilot.step();
    db().finishWriting();
    EXPECT_NE(db().savedDocument().find(R"("laborant_count" value="1234")"), std::string::npos);
}

/// The credits rest a second, roll up at a steady pace for as long as there is text to show, and rest a second again.
TEST_F(Menus, TheCreditsRestASecondRollSteadilyAndRestASecondAgain)
{
    pilot.click("credits");
    pilot.waitForScene("Credits");
    const auto height = [this] { return pilot.object("Credits/inside").localPosition.y; };
    const float start = height();
    pilot.wait(0.8f);
    EXPECT_FLOAT_EQ(height(), start) << "the first second is still";
    pilot.wait(0.7f);
    EXPECT_NEAR(height() - start, 50, 10);
    const float rolling = height();
    pilot.wait(1);
    EXPECT_NEAR(height() - rolling, 100, 0.5f) << "a hundred units a second";
    pilot.wait(2);
    EXPECT_TRUE(pilot.isShown("Credits/inside")) << "the roll goes on while there is text";
    EXPECT_NEAR(height() - start, 350, 10);

    // Once the last line has gone by, a second's rest and then the menu.
    float last = height();
    int stillFrames = 0;
    ASSERT_TRUE(pilot.stepUntil(
        [&] {
            const float now = height();
            stillFrames = std::exchange(last, now) == now ? stillFrames + 1 : 0;
            return stillFrames == 3;
        },
        120));
    pilot.wait(0.7f);
    EXPECT_EQ(Scenes::currentName(), "Credits");
    EXPECT_FALSE(Scenes::isLoading());
    pilot.wait(0.4f);
    EXPECT_TRUE(Scenes::isLoading() || Scenes::currentName() != "Credits") << Scenes::currentName();
}

TEST_F(Menus, TheCreditsTheTipAndTheEndingCardLeadBackToTheMenu)
{
    pilot.click("tip");
    EXPECT_EQ(pilot.text("notification/header"), localize("failed_purchase"));
    pilot.click("notification/ok");
    pilot.click("credits");
    pilot.waitForScene("Credits");
    pilot.waitForScene("main_menu");

    EXPECT_FALSE(pilot.isShown("ending_card"));

    // As after an ending: the menu names it once.
    auto& cutscenes = CutscenesManager::getI();
    cutscenes.cutsceneForShow = "end_2";
    cutscenes.isEnd = true;
    Scenes::load("ending_card");
    pilot.step();
    EXPECT_THAT(pilot.text("card/header"), testing::EndsWith("2 of 4"));
    pilot.click("card/main_menu");
    pilot.waitForScene("main_menu");
    pilot.step();
    EXPECT_EQ(pilot.text("ending_card/title"), "Ending 2 of 4");
    EXPECT_EQ(pilot.text("ending_card/name"), localize("cutscene_name: end_2"));
    pilot.click("ending_card/ok");
    EXPECT_FALSE(pilot.isShown("ending_card"));
    pilot.click("credits");
    pilot.waitForScene("Credits");
    pilot.waitForScene("main_menu");
    pilot.step();
    EXPECT_FALSE(pilot.isShown("ending_card"));
}

// The chosen slot of each row stands out, "none" until the player takes a perk, and a perk that he only reads about
// takes nothing from his choice.
TEST_F(Menus, EachRowOfPerksMarksTheOneChosen)
{
    for (const char* perk : {"ACTIVE_PERK_1", "ACTIVE_PERK_2"})
        db().require("perks", "name", perk).saveValue("is_available", true);
    pilot.click("new_game");
    pilot.click("level_2");
    const auto chosen = [this](std::string_view row) {
        std::vector<std::string> marked;
        for (const GameObject* slot : pilot.object(fmt::format("mods/{}", row)).children()) {
            if (slot->require<Sprite>().spriteName() == "slot_selected")
                marked.push_back(slot->name());
        }
        return marked;
    };
    EXPECT_THAT(chosen("passive"), ElementsAre("perk_0"));
    EXPECT_THAT(chosen("active"), ElementsAre("perk_0"));

    pilot.click("mods/active/perk_2");
    EXPECT_EQ(pilot.text("mods/description/name_txt"), localize("perk_name: ACTIVE_PERK_2"));
    EXPECT_EQ(pilot.text("mods/description/description_txt"), localize("perk_desc: ACTIVE_PERK_2"));
    pilot.click("mods/description/yes");
    EXPECT_THAT(chosen("active"), ElementsAre("perk_2"));
    EXPECT_THAT(chosen("passive"), ElementsAre("perk_0"));
    pilot.click("mods/active/perk_1");
    pilot.click("mods/description/no");
    EXPECT_FALSE(pilot.isShown("mods/description"));
    EXPECT_THAT(chosen("active"), ElementsAre("perk_2"));

    pilot.click("mods/start");
    EXPECT_EQ(setting("active_perk"), "ACTIVE_PERK_2");
    EXPECT_EQ(setting("passive_perk"), "");
    pilot.waitForScene("cutscenes_showcase");
}

// The language menu fades the flag of the language in use, whichever it is, and leaves the others bright.
TEST_F(Menus, TheLanguageMenuFadesTheFlagOfTheLanguageInUse)
{
    for (const char* language : {"de", "ja"}) {
        pilot.click("language");
        pilot.click(fmt::format("flags/{}", language));
        pilot.click("language");
        for (const GameObject* flag : pilot.object("flags").children())
            EXPECT_EQ(flag->opacity, flag->name() == language ? 0.25f : 1) << flag->name() << " in " << language;
        pilot.click(fmt::format("flags/{}", language));
    }
    EXPECT_EQ(SettingsManager::getI().lang(), "ja");
}

// Each press of the tip asks the store again, once its last answer has come.
TEST_F(Menus, TheTipCanBeAskedForAgainOnceTheStoreHasAnswered)
{
    for (int press = 1; press <= 2; ++press) {
        pilot.click("tip");
        ASSERT_TRUE(pilot.isShown("notification")) << press;
        EXPECT_EQ(pilot.text("notification/header"), localize("failed_purchase"));
        pilot.click("notification/ok");
        EXPECT_FALSE(pilot.isShown("notification"));
    }
}

// Each switch reads as it stands and turns the other way at each press: the music and the sounds, heard at once, and
// the tutorial of the next run.
TEST_F(Menus, EachSwitchReadsAsItStandsAndTurnsBothWays)
{
    const auto volumeOf = [](std::string_view button) {
        return Audio::get().groupVolume(button == "prefs_menu/music" ? "tracks" : "hero");
    };
    pilot.click("settings");
    for (const auto& [button, name] : {std::pair{"prefs_menu/music", "Music"}, {"prefs_menu/sounds", "Sounds"}}) {
        const std::string text = fmt::format("{}/text", button);
        EXPECT_EQ(pilot.text(text), fmt::format("{}: on", name));
        pilot.click(button);
        EXPECT_EQ(pilot.text(text), fmt::format("{}: off", name));
        EXPECT_EQ(volumeOf(button), 0);
        pilot.click(button);
        EXPECT_EQ(pilot.text(text), fmt::format("{}: on", name));
        EXPECT_EQ(volumeOf(button), 1);
    }
    EXPECT_EQ(SettingsManager::getI().musicLevel(), 100);
    EXPECT_EQ(SettingsManager::getI().soundsLevel(), 100);
    pilot.click("prefs_menu/close");

    pilot.click("new_game");
    EXPECT_EQ(pilot.text("hard_level_menu/tutorial/text"), "Tutorial: off");
    pilot.click("hard_level_menu/tutorial");
    EXPECT_EQ(pilot.text("hard_level_menu/tutorial/text"), "Tutorial: on");
    EXPECT_TRUE(SettingsManager::getI().isTutorialOn());
    pilot.click("hard_level_menu/tutorial");
    EXPECT_EQ(pilot.text("hard_level_menu/tutorial/text"), "Tutorial: off");
    EXPECT_FALSE(SettingsManager::getI().isTutorialOn());
}

// The gallery opens each film once it was seen; the fourth ending, seen, opens the third as well, which it follows.
TEST_F(Menus, TheGalleryOpensEachFilmOnceItWasSeen)
{
    const auto open = [this] {
        std::vector<std::string> films;
        for (const GameObject* film : pilot.object("cutscenes_menu/list").children()) {
            const bool isOpen = film->require<UiItem>().isClickable();
            EXPECT_NE(film->child("locked").isActive(), isOpen) << film->name();
            EXPECT_EQ(film->child("icon").isActive(), isOpen) << film->name();
            if (isOpen)
                films.push_back(film->name());
        }
        return films;
    };
    pilot.click("cutscenes");
    EXPECT_THAT(open(), ElementsAre("start_1"));
    pilot.click("cutscenes_menu/close");
    // Each step adds to what was seen before it.
    const std::vector<std::pair<const char*, std::vector<std::string>>> steps{
        {"end_3", {"start_1", "end_3"}},
        {"end_4", {"start_1", "end_3", "end_4"}},
        {"end_3", {"start_1", "end_3", "end_4"}},
        {"end_1", {"start_1", "end_1", "end_3", "end_4"}},
    };
    for (const auto& [seen, opened] : steps) {
        CutscenesManager::getI().unlockCutscene(seen);
        restartAtMenu();
        pilot.click("cutscenes");
        EXPECT_EQ(open(), opened) << seen;
    }
}

// While any of the menu's windows is open, the flag and the corner's buttons stand aside, and only that window shows.
TEST_F(Menus, TheFlagAndTheCornerStandAsideWhileAWindowIsOpen)
{
    for (const auto& [button, window, close] : {std::tuple{"settings", "prefs_menu", "prefs_menu/close"},
             {"cutscenes", "cutscenes_menu", "cutscenes_menu/close"},
             {"new_game", "hard_level_menu", "hard_level_menu/close"}}) {
        SCOPED_TRACE(window);
        EXPECT_TRUE(pilot.isShown("language"));
        EXPECT_TRUE(pilot.isShown("corner"));
        pilot.click(button);
        std::vector<std::string> shown;
        for (const GameObject* each : pilot.object("submenu").children()) {
            if (each->isActive())
                shown.push_back(each->name());
        }
        EXPECT_THAT(shown, ElementsAre(window));
        EXPECT_FALSE(pilot.isShown("language"));
        EXPECT_FALSE(pilot.isShown("corner"));
        pilot.click(close);
        EXPECT_FALSE(pilot.isShown("submenu"));
    }
    EXPECT_TRUE(pilot.isShown("language"));
    EXPECT_TRUE(pilot.isShown("corner"));
}

// A language chosen speaks at once, in what is on the screen and in a window that was opened before.
TEST_F(Menus, AChosenLanguageSpeaksAtOnce)
{
    pilot.click("settings");
    pilot.click("prefs_menu/close");
    for (const auto& [language, newGame, music] :
        {std::tuple{"de", "Neues Spiel", "Musik: an"}, {"en", "New game", "Music: on"}}) {
        pilot.click("language");
        pilot.click(fmt::format("flags/{}", language));
        EXPECT_EQ(pilot.text("new_game/text"), newGame);
        pilot.click("settings");
        EXPECT_EQ(pilot.text("prefs_menu/music/text"), music);
        pilot.click("prefs_menu/close");
    }
}

// The death screen takes no click in its first second, so that a click meant for the fight does not leave it unread.
TEST_F(Menus, TheDeathScreenTakesNoClickInItsFirstSecond)
{
    Scenes::load("Death");
    pilot.step();
    EXPECT_FALSE(pilot.isShown("DeathMenu/new_perks")) << "no perk is new";
    const GameObject& button = pilot.object("DeathMenu/main_menu");
    pilot.wait(0.9f);
    EXPECT_FALSE(pilot.reach(button));
    pilot.wait(0.2f);
    EXPECT_TRUE(pilot.reach(button));
    pilot.click(button);
    pilot.waitForScene("main_menu");
}

// The death screen names the perks that the run has opened, under a heading that only they have, and opens them.
TEST_F(Menus, TheDeathScreenNamesOnlyThePerksNewlyOpened)
{
    const auto mark = [](const char* perk, bool isAvailable) {
        DbObject record = db().require("perks", "name", perk);
        record.setDataValue("is_available", isAvailable);
        record.saveValue("is_new", true);
    };
    mark("ACTIVE_PERK_2", false);
    mark("PASSIVE_PERK_3", false);
    mark("ACTIVE_PERK_1", true); // Open already.
    Scenes::load("Death");
    pilot.step();
    EXPECT_TRUE(pilot.isShown("DeathMenu/new_perks"));
    std::vector<std::string> shown;
    for (const GameObject* icon : pilot.object("DeathMenu/perks").children())
        shown.push_back(icon->name());
    EXPECT_THAT(shown, testing::UnorderedElementsAre("ACTIVE_PERK_2", "PASSIVE_PERK_3"));
    for (const char* perk : {"ACTIVE_PERK_2", "PASSIVE_PERK_3"})
        EXPECT_TRUE(db().require("perks", "name", perk).getBool("is_available")) << perk;
}

// A button lights up while the pointer is over it, and only then: moving on, or the window closing under the pointer,
// puts it out.
TEST_F(Menus, AButtonIsLitOnlyWhileThePointerIsOverIt)
{
    pilot.click("new_game");
    pilot.click("level_1");
    ASSERT_TRUE(pilot.isShown("mods/back"));
    const Sprite& back = pilot.object("mods/back").require<Sprite>();
    const Sprite& start = pilot.object("mods/start").require<Sprite>();
    const auto pictures = [&] { return back.spriteName() + " " + start.spriteName(); };
    EXPECT_EQ(pictures(), "button button");
    pilot.hover(pilot.object("mods/back"));
    pilot.step();
    EXPECT_EQ(pictures(), "button_hover button");
    pilot.hover(pilot.object("mods/start"));
    pilot.step();
    EXPECT_EQ(pictures(), "button button_hover");
    pilot.hover(pilot.object("mods/back"));
    pilot.click("mods/back");
    pilot.step();
    EXPECT_EQ(pictures(), "button button");
}

// Each perk's slot shows its own icon once the perk is open and a lock until then; an icon is dim until chosen, and the
// perk offered shows its icon in the question. The hardcore level's name is as dim as its lock says.
TEST_F(Menus, EachPerkSlotShowsItsIconOrItsLock)
{
    db().require("perks", "name", "ACTIVE_PERK_2").saveValue("is_available", true);
    pilot.click("new_game");
    EXPECT_LT(pilot.object("level_4/text").require<Label>().color.a, 0.5f) << "hardcore is still locked";
    EXPECT_EQ(pilot.object("level_3/text").require<Label>().color.a, 1);
    pilot.click("level_2");
    const struct {
        std::string_view slot;
        bool isOpen;
        std::string icon;
    } slots[] = {
        {"mods/active/perk_0", true, "no_perk"},
        {"mods/active/perk_1", false, ""},
        {"mods/active/perk_2", true, "ACTIVE_PERK_2"},
        {"mods/passive/perk_1", false, ""},
    };
    for (const auto& [slot, isOpen, icon] : slots) {
        SCOPED_TRACE(slot);
        const GameObject& item = pilot.object(slot);
        EXPECT_EQ(item.child("icon").isActive(), isOpen);
        EXPECT_EQ(item.child("locked").isActive(), !isOpen);
        EXPECT_EQ(item.require<UiItem>().isClickable(), isOpen);
        if (isOpen) {
            EXPECT_EQ(item.child<Sprite>("icon").spriteName(), icon);
        }
    }
    const auto iconAlpha = [this](std::string_view slot) { return pilot.object(slot).child<Sprite>("icon").color.a; };
    EXPECT_EQ(iconAlpha("mods/active/perk_0"), 1);
    EXPECT_LT(iconAlpha("mods/active/perk_2"), 0.5f);
    pilot.click("mods/active/perk_2");
    EXPECT_EQ(pilot.object("mods/description/icon").require<Sprite>().spriteName(), "ACTIVE_PERK_2");
    pilot.click("mods/description/yes");
    EXPECT_EQ(iconAlpha("mods/active/perk_2"), 1);
    EXPECT_LT(iconAlpha("mods/active/perk_0"), 0.5f);
}

// Each flag of the language menu shows its own language, and the markers' box reads as the stored setting.
TEST_F(Menus, TheLanguageFlagsAndTheMarkersBoxShowWhatTheyStandFor)
{
    pilot.click("language");
    for (const GameObject* flag : pilot.object("flags").children())
        EXPECT_EQ(flag->require<Sprite>().spriteName(), flag->name());
    pilot.click("language_menu/close");

    const auto box = [this] { return pilot.object("prefs_menu/markers").require<Toggle>().isOn(); };
    for (const bool markers : {false, true}) {
        db().first("settings").saveValue("markers", markers);
        restartAtMenu();
        pilot.click("settings");
        EXPECT_EQ(box(), markers);
        pilot.click("prefs_menu/markers");
        EXPECT_EQ(box(), !markers);
        EXPECT_EQ(SettingsManager::getI().markers(), !markers);
    }
}

// The corner offers the community of the player's language, the Russian chat or the others' site, and only one that
// has an address.
TEST_F(Menus, TheCornerOffersTheCommunityOfThePlayersLanguage)
{
    const auto shown = [this] {
        std::vector<std::string> buttons;
        for (const char* button : {"corner/telegram", "corner/discord"}) {
            if (pilot.isShown(button))
                buttons.emplace_back(button);
        }
        return buttons;
    };
    EXPECT_THAT(shown(), testing::IsEmpty()) << "neither has an address";
    pilot.object("corner").child<CustomURLButton>("telegram").customUrl = "https://chat.example";
    pilot.object("corner").child<CustomURLButton>("discord").customUrl = "https://site.example";
    const std::pair<const char*, std::vector<std::string>> languages[]
        = {{"ru", {"corner/telegram"}}, {"de", {"corner/discord"}}, {"en", {"corner/discord"}}};
    for (const auto& [language, buttons] : languages) {
        LanguageManager::Instance().ChangeLanguage(language);
        EXPECT_EQ(shown(), buttons) << language;
    }
    pilot.object("corner").child<CustomURLButton>("discord").customUrl.clear();
    LanguageManager::Instance().ChangeLanguage("fr");
    EXPECT_THAT(shown(), testing::IsEmpty());
}

// A perk that a run marked as earned is opened only by a death in that run: the menu, once reached, forgets the mark.
TEST_F(Menus, TheMenuForgetsPerksMarkedInTheRunBeforeIt)
{
    db().require("perks", "name", "ACTIVE_PERK_2").saveValue("is_new", true);
    restartAtMenu();
    Scenes::load("Death");
    pilot.step();
    EXPECT_FALSE(pilot.isShown("DeathMenu/new_perks"));
    EXPECT_EQ(pilot.object("DeathMenu/perks").childCount(), 0u);
    EXPECT_FALSE(db().require("perks", "name", "ACTIVE_PERK_2").getBool("is_available"));
}

// The credits roll until their last line has left the window, and any press leads back to the menu at once.
TEST_F(Menus, TheCreditsRollTheirLastLineOutOfSightOrEndAtAPress)
{
    pilot.click("credits");
    pilot.waitForScene("Credits");
    const auto height = [this] { return pilot.object("Credits/inside").localPosition.y; };
    float last = height();
    ASSERT_TRUE(pilot.stepUntil(
        [&] {
            const float now = height();
            return std::exchange(last, now) == now && now > 0;
        },
        120));
    EXPECT_GE(layout::drawn(pilot.object("Credits/inside/text")).min.y, View::get().visible().max.y - layout::slack);
    pilot.waitForScene("main_menu");

    for (const bool isKey : {true, false}) {
        SCOPED_TRACE(isKey ? "a key" : "a click");
        pilot.click("credits");
        pilot.waitForScene("Credits");
        pilot.wait(2);
        if (isKey) {
            pilot.key(Key::Space);
        } else {
            pilot.press();
            pilot.release();
        }
        pilot.step(2);
        EXPECT_TRUE(Scenes::isLoading() || Scenes::currentName() != "Credits");
        pilot.waitForScene("main_menu");
    }
}

// A film takes no press in its first second; after it, a press ends the film at once.
TEST_F(Menus, AFilmIsSkippedByAPressAfterItsFirstSecond)
{
    CutscenesManager::getI().unlockCutscene("end_3");
    restartAtMenu();
    pilot.click("cutscenes");
    pilot.click("list/end_3");
    pilot.waitForScene("cutscenes_showcase");
    pilot.wait(0.9f);
    pilot.key(Key::Space);
    pilot.step();
    ASSERT_TRUE(pilot.isShown("Showcase/end_3_phone"));
    pilot.wait(0.2f);
    pilot.key(Key::Space);
    pilot.step(2);
    EXPECT_FALSE(pilot.isShown("Showcase/end_3_phone"));
    EXPECT_TRUE(Scenes::isLoading() || Scenes::currentName() != "cutscenes_showcase");
    pilot.waitForScene("main_menu");
}

// The credits roll the game's credits whole, from their first line.
TEST_F(Menus, TheCreditsRollTheGamesCreditsWhole)
{
    pilot.click("credits");
    pilot.waitForScene("Credits");
    const std::string credits = Resources::text("credits").value_or("");
    ASSERT_TRUE(credits.starts_with("Stay as long as you like"));
    EXPECT_EQ(pilot.text("Credits/inside/text"), credits);
}

// Each row offers "none" and then every perk of its kind, in the order of the table, up to its last, and nothing more;
// the last one of each, unlocked, is read about and taken as the others are.
TEST_F(Menus, EachRowOfPerksOffersNoneAndEveryPerkOfItsKindToTheLast)
{
    for (DbObject& perk : db().fetch("perks"))
        perk.saveValue("is_available", true);
    pilot.click("new_game");
    pilot.click("level_2");
    for (const std::string row : {"active", "passive"}) {
        const std::vector<DbObject> perks = db().fetch("perks", "type", row);
        ASSERT_GE(perks.size(), 2u) << row;
        std::vector<std::string> slots;
        for (const GameObject* slot : pilot.object("mods/" + row).children())
            slots.push_back(slot->name());
        std::vector<std::string> expected{"perk_0"};
        for (size_t place = 1; place <= perks.size(); ++place)
            expected.push_back(fmt::format("perk_{}", place));
        EXPECT_EQ(slots, expected) << row;

        pilot.click(fmt::format("mods/{}/perk_{}", row, perks.size()));
        EXPECT_EQ(pilot.text("mods/description/name_txt"), localize("perk_name: " + perks.back().getDataValue("name")))
            << row;
        pilot.click("mods/description/yes");
    }
    pilot.click("mods/start");
    EXPECT_EQ(setting("active_perk"), db().fetch("perks", "type", "active").back().getDataValue("name"));
    EXPECT_EQ(setting("passive_perk"), db().fetch("perks", "type", "passive").back().getDataValue("name"));
}

} // namespace
} // namespace vantor
