#include "core/boot/SceneNames.h"
#include "core/saves/CutscenesManager.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scenes.h"
#include "support/PilotTest.h"

namespace vantor {
namespace {

/// What each screen asks the sound layer to play or stop as it opens, is skipped or ends.
class ScreenSounds : public PilotTest {
protected:
    void SetUp() override { pilot.waitForScene("main_menu"); }

    static bool isHeard(std::string_view event) { return Audio::get().loudnessOf(event).has_value(); }
};

// Each screen starts its own music, and the one before it falls silent.
TEST_F(ScreenSounds, EachScreenPlaysItsOwnMusic)
{
    EXPECT_TRUE(pilot.stepUntil([] { return isHeard("menu"); }, 1));

    pilot.click("credits");
    pilot.waitForScene("Credits");
    EXPECT_TRUE(pilot.stepUntil([] { return isHeard("credits") && !isHeard("menu"); }, 2));
    pilot.key(Key::Space);
    pilot.waitForScene("main_menu");
    EXPECT_TRUE(pilot.stepUntil([] { return isHeard("menu") && !isHeard("credits"); }, 2));

    Scenes::load("Death");
    pilot.waitForScene("Death");
    EXPECT_TRUE(pilot.stepUntil([] { return isHeard("death") && !isHeard("menu"); }, 2));
}

// A skipped opening hushes its music at once, and the tower is built for the new game in quiet.
TEST_F(ScreenSounds, ASkippedOpeningFallsSilentWhileTheTowerIsBuilt)
{
    pilot.click("new_game");
    pilot.click("level_2");
    pilot.click("mods/start");
    pilot.waitForScene("cutscenes_showcase");
    pilot.wait(1.5f);
    ASSERT_TRUE(isHeard("start_1"));

    pilot.key(Key::Space);
    pilot.wait(0.6f);
    EXPECT_EQ(Scenes::currentName(), "cutscenes_showcase") << "the tower is still being built";
    EXPECT_FALSE(isHeard("start_1"));
    pilot.waitForHouse();
}

} // namespace
} // namespace vantor
