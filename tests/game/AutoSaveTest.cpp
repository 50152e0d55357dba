#include "core/saves/SavesManager.h"
#include "engine/time/Time.h"
#include "support/HouseTest.h"

#include <algorithm>

namespace vantor {
namespace {

class AutoSave : public HouseTest {
protected:
    /// The autosaves since the last call.
    int autosaves()
    {
        const auto log = pilot.takeLog();
        return static_cast<int>(std::ranges::count(log, std::string("auto save"), &LogLine::text));
    }
};

/// In play the game saves every three minutes, to the frame; at the main menu, with no hero, it keeps to its time but
/// saves nothing.
TEST_F(AutoSave, ComesEveryThreeMinutesOfPlayAndNeverAtTheMenu)
{
    constexpr float frame = 1.f / Time::framesPerSecond;
    loadHouse();
    ASSERT_TRUE(pilot.stepUntil([this] { return autosaves() == 1; }, SavesManager::autoSaveSeconds + 1));
    for (int period = 0; period < 2; ++period) {
        pilot.wait(180 - 2 * frame);
        EXPECT_EQ(autosaves(), 0) << "a frame early";
        pilot.wait(3 * frame);
        EXPECT_EQ(autosaves(), 1) << "on time";
    }
    Scenes::load("main_menu");
    pilot.wait(2 * 180);
    EXPECT_EQ(autosaves(), 0);
}

} // namespace
} // namespace vantor
