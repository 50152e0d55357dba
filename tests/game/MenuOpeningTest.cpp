#include "core/db/DbManager.h"
#include "core/localization/LanguageManager.h"
#include "core/saves/SettingsManager.h"
#include "engine/Runtime.h"
#include "engine/graphics/Sprite.h"
#include "platform/Device.h"
#include "support/PilotTest.h"

#include <fstream>

namespace vantor {
namespace {

/// What the main menu reads as it opens.
class MenuOpening : public PilotTest {
protected:
    void SetUp() override { pilot.waitForScene("main_menu"); }

    void restartAtMenu()
    {
        pilot.restart();
        pilot.waitForScene("main_menu");
    }

    std::string flag() const { return pilot.object("language").require<Sprite>().spriteName(); }
};

// The corner shows the game's version, and the flag shows the language kept from before; it follows another chosen,
// and stays as it was when the flags are shut with their back button.
TEST_F(MenuOpening, TheCornerShowsTheVersionAndTheFlagShowsTheLanguageInUse)
{
    ASSERT_FALSE(device::applicationVersion().empty());
    EXPECT_EQ(pilot.text("corner/version"), device::applicationVersion());
    EXPECT_EQ(flag(), "en");

    SettingsManager::getI().setLang("ja");
    restartAtMenu();
    EXPECT_EQ(flag(), "ja");
    pilot.click("language");
    pilot.click("flags/de");
    EXPECT_EQ(flag(), "de");
    pilot.click("language");
    ASSERT_TRUE(pilot.isShown("language_menu"));
    pilot.click("language_menu/close");
    EXPECT_FALSE(pilot.isShown("language_menu"));
    EXPECT_EQ(flag(), "de");
    EXPECT_EQ(SettingsManager::getI().lang(), "de");
}

// A damaged save is told of when the game starts, and not again each time the menu comes back.
TEST_F(MenuOpening, ADamagedSaveIsToldOfOncePerStart)
{
    pilot.newGame();
    restartAtMenu();
    // Nothing is left for the game's end to write over the damage.
    db().flush();
    db().finishWriting();
    pilot.step();
    const std::string newest = preferences().getString("end_save_name");
    std::ofstream(folder.path() / "Savegames" / fmt::format("Db{}.xml", newest)) << "<root><cut";
    restartAtMenu();
    EXPECT_THAT(pilot.takeProblems(), testing::Each(testing::HasSubstr("is damaged")));
    const auto isToldWithin
        = [this](float seconds) { return pilot.stepUntil([this] { return pilot.isShown("notification"); }, seconds); };
    ASSERT_TRUE(isToldWithin(1));
    EXPECT_EQ(pilot.text("notification/header"), localize("Save damaged, older loaded"));
    pilot.click("notification/ok");

    pilot.click("credits");
    pilot.waitForScene("Credits");
    pilot.key(Key::Space);
    pilot.waitForScene("main_menu");
    EXPECT_FALSE(isToldWithin(1));
}

/// The game started at the menu itself, as `--scene` does, with no boot before it.
class MenuFirst : public PilotTest {
protected:
    MenuFirst()
        : PilotTest("main_menu")
    {
    }
};

// The menu sets aside a save too old to play, even where no boot has looked at it first.
TEST_F(MenuFirst, ASaveTooOldToPlayIsSetAsideByTheMenu)
{
    pilot.waitForScene("main_menu");
    const std::string version = db().first("system").getDataValue("db_version");
    db().first("system").saveValue("db_version", "0.02");
    db().first("character").saveValue("food", 7);
    pilot.restart();
    pilot.waitForScene("main_menu");
    EXPECT_EQ(db().first("system").getDataValue("db_version"), version);
    EXPECT_NE(db().first("character").getInt("food"), 7);
    EXPECT_THAT(
        pilot.takeProblems(), testing::ElementsAre(testing::HasSubstr("older than any that this game can play")));
}

} // namespace
} // namespace vantor
