#include "core/saves/SettingsManager.h"
#include "engine/graphics/Sprite.h"
#include "platform/Device.h"
#include "support/PilotTest.h"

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

// The corner shows the game's version, and the flag shows the language kept from before, and follows it when another is
// chosen.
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
    pilot.click("language_menu/close");
    EXPECT_EQ(flag(), "de");
    EXPECT_EQ(SettingsManager::getI().lang(), "de");
}

} // namespace
} // namespace vantor
