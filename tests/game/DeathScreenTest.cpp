#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "hotel/hero/Character.h"
#include "support/Layout.h"
#include "support/PilotTest.h"

namespace vantor {
namespace {

struct Window {
    PixelSize size;
    bool isTall;
};

void PrintTo(const Window& window, std::ostream* out)
{
    *out << window.size.width << "x" << window.size.height;
}

/// A window grows the interface only once it is taller than the stage's growth starts from; exactly as tall as that
/// is still a wide one.
const Window windows[] = {
    {{1136, 640}, false},
    {{1920, 1080}, false},
    {{1136, 1000}, false},
    {{1136, 1016}, true},
    {{800, 1000}, true},
};

/// From the menu, a new run whose hero dies at once; returns once the death screen has risen.
void die(Pilot& pilot)
{
    pilot.waitForScene("main_menu");
    pilot.newGame(1);
    hero().model().setHealth(0);
    post(Notifications::UPDATE_CHARACTER_STATS, &hero());
    pilot.waitForScene("Death");
    pilot.wait(2);
}

/// The advice's own box, as the screen's template gives it.
Vec2 templateAdvice()
{
    GameObject& advice = Scenes::instantiate("Menu/advice");
    const TextStyle style = advice.require<Label>().style;
    advice.destroy();
    return {style.width, style.height};
}

class DeathScreen : public PilotTest, public testing::WithParamInterface<Window> {
protected:
    DeathScreen()
        : PilotTest("boot", 1, GetParam().size)
    {
    }

    void SetUp() override { die(pilot); }
};

std::string windowName(const testing::TestParamInfo<Window>& info)
{
    return fmt::format("{}x{}", info.param.size.width, info.param.size.height);
}

/// Only a tall window gives the advice its extra line, within the picture, and pushes the button down by it.
TEST_P(DeathScreen, OnlyATallWindowWrapsTheAdviceOnAnExtraLine)
{
    const Label& advice = pilot.object("DeathMenu/advice").require<Label>();
    const Vec2 own = templateAdvice();
    const Rect picture = layout::drawn(pilot.object("DeathMenu/picture"));
    const float scale = pilot.object("DeathMenu").localScale.x;
    if (GetParam().isTall) {
        EXPECT_GT(advice.style.height, own.y);
        EXPECT_LT(advice.style.width * scale, picture.size().x) << "it wraps within the picture";
    } else {
        EXPECT_EQ(advice.style.width, own.x);
        EXPECT_EQ(advice.style.height, own.y);
    }
    EXPECT_TRUE(layout::keepApart(pilot.object("DeathMenu/advice"), pilot.object("DeathMenu/main_menu")));
}

INSTANTIATE_TEST_SUITE_P(Windows, DeathScreen, testing::ValuesIn(windows), windowName);

class DeathScreenResized : public PilotTest {};

/// A window made tall while the screen shows, or wide again, lays it out anew.
TEST_F(DeathScreenResized, TheScreenLaysItselfOutAgainWhenTheWindowChangesShape)
{
    die(pilot);
    const Label& advice = pilot.object("DeathMenu/advice").require<Label>();
    const float ownHeight = templateAdvice().y;
    ASSERT_EQ(advice.style.height, ownHeight);
    View::get().setScreen({800, 1000});
    pilot.step();
    EXPECT_GT(advice.style.height, ownHeight);
    EXPECT_TRUE(layout::isInView(pilot.object("DeathMenu/main_menu")));
    View::get().setScreen({1136, 640});
    pilot.step();
    EXPECT_EQ(advice.style.height, ownHeight);
    EXPECT_TRUE(layout::isInView(pilot.object("DeathMenu/main_menu")));
}

} // namespace
} // namespace vantor
