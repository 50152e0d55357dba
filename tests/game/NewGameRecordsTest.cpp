#include "core/boot/SceneNames.h"
#include "core/db/DbManager.h"
#include "core/localization/LanguageManager.h"
#include "core/saves/CutscenesManager.h"
#include "engine/Runtime.h"
#include "engine/scene/Scenes.h"
#include "hotel/building/Places.h"
#include "platform/Files.h"
#include "support/PilotTest.h"

#include <algorithm>

namespace vantor {
namespace {

/// What the main menu records and puts away as the player starts a game.
class NewGameRecords : public PilotTest {
protected:
    void SetUp() override { pilot.waitForScene("main_menu"); }

    void restartAtMenu()
    {
        pilot.restart();
        pilot.waitForScene("main_menu");
    }

    /// A new game from the menu, whose opening is skipped as soon as it may be.
    void skipANewGamesOpening()
    {
        pilot.click("new_game");
        pilot.click("level_2");
        pilot.click("mods/start");
        pilot.waitForScene("cutscenes_showcase");
        pilot.wait(1.1f);
        pilot.key(Key::Space);
    }

    /// The last new game that the analytics were told of, as their log keeps it.
    std::string lastNewGameReported() const
    {
        std::string last;
        const std::string log = readFile(folder.path() / "analytics.log").value_or("");
        for (size_t start = 0; start < log.size();) {
            const size_t end = log.find('\n', start);
            const std::string line = log.substr(start, end - start);
            if (line.starts_with("new_game_started"))
                last = line;
            start = end == std::string::npos ? log.size() : end + 1;
        }
        return last;
    }
};

// The analytics hear the perks that a new game was started with: both joined by a plus, either alone, or none.
TEST_F(NewGameRecords, TheAnalyticsHearWhichPerksANewGameTook)
{
    for (const char* perk : {"PASSIVE_PERK_1", "ACTIVE_PERK_2"})
        db().require("perks", "name", perk).saveValue("is_available", true);
    preferences().setString("analytics_api_key", "key");
    restartAtMenu();

    struct Case {
        std::string_view passive, active;
        std::string reported;
    };
    for (const auto& [passive, active, reported] : {
             Case{"PASSIVE_PERK_1", "ACTIVE_PERK_2", R"(new_game_started {"mode":"PASSIVE_PERK_1+ACTIVE_PERK_2"})"},
             Case{"", "ACTIVE_PERK_2", R"(new_game_started {"mode":"ACTIVE_PERK_2"})"},
             Case{"PASSIVE_PERK_1", "", R"(new_game_started {"mode":"PASSIVE_PERK_1"})"},
             Case{"", "", "new_game_started"},
         }) {
        SCOPED_TRACE(reported);
        pilot.newGame(1, passive, active);
        restartAtMenu();
        EXPECT_EQ(lastNewGameReported(), reported);
    }
}

// Once a game is on its way, the menu's buttons are put away while the screen fades, so that none is pressed twice.
TEST_F(NewGameRecords, TheMenusButtonsGoOnceAGameIsOnItsWay)
{
    pilot.click("new_game");
    pilot.click("level_2");
    ASSERT_TRUE(pilot.isShown("buttons"));
    pilot.click("mods/start");
    EXPECT_FALSE(pilot.isShown("buttons"));
    EXPECT_FALSE(pilot.isShown("submenu"));
    pilot.waitForScene("cutscenes_showcase");
}

// A new game plays the opening and builds its tower, whatever film the gallery played last, and plans the first ending
// again, whichever the run before it had earned.
TEST_F(NewGameRecords, ANewGameOpensAfreshAfterTheGalleryAndPlansTheFirstEnding)
{
    pilot.newGame(1);
    CutscenesManager::getI().unlockCutscene("end_3");
    CutscenesManager::getI().setCurrentCutscene("end_3");
    restartAtMenu();
    pilot.click("cutscenes");
    pilot.click("list/end_3");
    pilot.waitForScene("cutscenes_showcase");
    pilot.wait(1.1f);
    pilot.key(Key::Space);
    pilot.waitForScene("main_menu");

    pilot.click("new_game");
    pilot.click("sure_menu/yes");
    pilot.click("level_1");
    pilot.click("mods/start");
    pilot.waitForScene("cutscenes_showcase");
    pilot.step();
    EXPECT_TRUE(pilot.isShown("Showcase/start_1_phone"));
    pilot.wait(1.1f);
    pilot.key(Key::Space);
    pilot.waitForHouse();
    EXPECT_EQ(CutscenesManager::getI().getCurrentCutscene(), "end_1");
}

// The loading screen counts from the first floor as soon as it shows, and says that the house is loading once the new
// tower is whole.
TEST_F(NewGameRecords, TheLoadingScreenCountsFromTheFirstFloorAndThenSaysLoading)
{
    const std::string loading = localize("Loading") + "...";
    const auto saysLoading
        = [&] { return pilot.isShown("loading/texts/progress") && pilot.text("loading/texts/progress") == loading; };
    skipANewGamesOpening();
    ASSERT_TRUE(pilot.stepUntil([this] { return pilot.isShown("loading/texts/progress"); }));
    EXPECT_EQ(pilot.text("loading/texts/progress"), localize("Random generation") + ": 1%") << "at once";
    // Then up by one with each floor written, to the last.
    std::vector<int> counts;
    EXPECT_TRUE(pilot.stepUntil([&] {
        const std::string text = pilot.text("loading/texts/progress");
        const std::string head = localize("Random generation") + ": ";
        if (text.starts_with(head))
            counts.push_back(std::stoi(text.substr(head.size())));
        return saysLoading();
    }));
    ASSERT_FALSE(counts.empty());
    EXPECT_TRUE(std::ranges::is_sorted(counts));
    EXPECT_EQ(counts.back(), topFloorNumber - 1);
    EXPECT_GE(std::ranges::count_if(counts, [](int count) { return count > 1; }), topFloorNumber / 2);
    pilot.waitForHouse();
}

// Read while the tower is built, the house follows the loading screen in the frame that its loader starts.
TEST_F(NewGameRecords, TheHouseIsReadWhileTheTowerIsBuilt)
{
    skipANewGamesOpening();
    ASSERT_TRUE(pilot.stepUntil([] { return Scenes::currentName() != "cutscenes_showcase"; }));
    EXPECT_EQ(Scenes::currentName(), SceneNames::house);
}

} // namespace
} // namespace vantor
