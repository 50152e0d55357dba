#include "engine/audio/Audio.h"
#include "engine/graphics/View.h"
#include "hotel/hero/Character.h"
#include "hotel/hero/Talker.h"
#include "support/HouseTest.h"

#include <functional>

namespace vantor {
namespace {

/// What opening and closing the hub's windows does besides showing them.
class WindowSideEffects : public HouseTest {
protected:
    void SetUp() override
    {
        HouseTest::SetUp();
        placeHero(homeFloorNumber);
        loadHouse();
    }

    bool isSpeaking() const { return pilot.isShown("speech/graphix"); }
};

// Whatever the hero was saying goes when the player opens a window over the house, and does not come back when he
// closes it, however the window was opened.
TEST_F(WindowSideEffects, EachWindowSilencesTheHeroForGood)
{
    const struct {
        std::string_view name;
        std::string_view window;
        std::function<void(Pilot&)> open;
        std::function<void(Pilot&)> close;
    } windows[] = {
        {"the bag's button", "Modal/Inventory", [](Pilot& p) { p.click("CharacterInfo/Bag"); },
            [](Pilot& p) { p.click("Inventory/close"); }},
        {"the I key", "Modal/Inventory", [](Pilot& p) { p.key(Key::I); }, [](Pilot& p) { p.click("Inventory/close"); }},
        {"the pause menu", "Modal/SystemMenu", [](Pilot& p) { p.key(Key::Escape); },
            [](Pilot& p) { p.click("controls/resume"); }},
        {"the summary", "Modal/PersInfo", [](Pilot& p) { p.click("CharacterInfo/avatar"); },
            [](Pilot& p) { p.click("PersInfo/close"); }},
        {"the bed", "Modal/SleepMenu", [](Pilot& p) { p.click("Home/items/bed"); },
            [](Pilot& p) { p.click("SleepMenu/close"); }},
    };
    for (const auto& each : windows) {
        SCOPED_TRACE(each.name);
        hero().talker->talk("KEY_PHRASE", 4);
        pilot.step();
        ASSERT_TRUE(isSpeaking());
        each.open(pilot);
        ASSERT_TRUE(pilot.isShown(each.window));
        EXPECT_FALSE(isSpeaking());
        each.close(pilot);
        ASSERT_FALSE(pilot.isShown(each.window));
        pilot.step();
        EXPECT_FALSE(isSpeaking()) << "closing gives no word back";
    }
}

// A press on a button is heard at once, whether it opens a window, turns a page or closes one; a press beside the
// buttons is not.
TEST_F(WindowSideEffects, EachButtonClicksAtThePress)
{
    const auto isClicking = [] { return Audio::get().loudnessOf("click").has_value(); };
    for (const std::string_view button :
        {"CharacterInfo/avatar", "PersInfo/close", "CharacterInfo/Bag", "Inventory/tabs/craft", "Inventory/close"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(pilot.stepUntil([&] { return !isClicking(); }));
        pilot.click(button);
        pilot.step();
        EXPECT_TRUE(isClicking());
    }
    ASSERT_TRUE(pilot.stepUntil([&] { return !isClicking(); }));
    pilot.move(View::get().visible().center());
    pilot.press();
    pilot.release();
    pilot.step();
    EXPECT_FALSE(isClicking());
}

} // namespace
} // namespace vantor
