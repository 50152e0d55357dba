#include "engine/graphics/CoversView.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/View.h"
#include "engine/scene/Scenes.h"
#include "support/Layout.h"
#include "support/PilotTest.h"

namespace vantor {
namespace {

/// The shapes of window that players have: the game's own, full HD, an old square screen, tall ones and a wide one.
const PixelSize shapes[] = {{1136, 640}, {1920, 1080}, {1024, 768}, {800, 1000}, {568, 1000}, {2560, 1080}};

std::string named(PixelSize size)
{
    return fmt::format("{}x{}", size.width, size.height);
}

/// Within a hundredth of a unit, far less than a pixel.
bool covers(const Rect& area, const Rect& view)
{
    constexpr float slack = 0.01f;
    return area.min.x <= view.min.x + slack && area.min.y <= view.min.y + slack && area.max.x >= view.max.x - slack
        && area.max.y >= view.max.y - slack;
}

std::string text(const Rect& area)
{
    return fmt::format("({}, {}) to ({}, {})", area.min.x, area.min.y, area.max.x, area.max.y);
}

/// What the sprites below an object draw, in the world.
Rect spritesUnder(const GameObject& top)
{
    Rect drawn;
    if (const auto* sprite = top.get<Sprite>())
        drawn = top.worldTransform().apply(sprite->bounds());
    for (const GameObject* child : top.children())
        drawn = drawn.enclosing(spritesUnder(*child));
    return drawn;
}

class WindowShapes : public testing::TestWithParam<PixelSize> {
protected:
    Pilot start(std::string scene)
    {
        return Pilot({.userFolder = folder.path(), .screen = GetParam(), .scene = std::move(scene)});
    }

    void expectCovered(const Rect& area, std::string_view what) const
    {
        const Rect view = View::get().visible();
        EXPECT_TRUE(covers(area, view)) << what << " covers " << text(area) << " of " << text(view);
    }

    TemporaryFolder folder;
};

TEST_P(WindowShapes, TheCityBehindTheMenuAndTheCreditsFillsTheWindow)
{
    Pilot pilot = start("boot");
    pilot.waitForScene("main_menu");
    expectCovered(pilot.object("building").require<CoversView>().coveredArea(), "the menu's city");
    pilot.click("credits");
    pilot.waitForScene("Credits");
    expectCovered(pilot.object("building").require<CoversView>().coveredArea(), "the credits' city");
    EXPECT_THAT(pilot.takeProblems(), testing::IsEmpty());
}

/// A tall window slides the city aside so that its tower stays whole, and grows the buttons beside it.
TEST_P(WindowShapes, TheMenusTowerStaysInSightBesideButtonsLargeEnoughToRead)
{
    constexpr float towerRightSide = 460; // In the city's picture, from its middle, at its own scale.
    constexpr float leastButtonPixels = 32;
    Pilot pilot = start("boot");
    pilot.waitForScene("main_menu");
    const GameObject& city = pilot.object("building");
    const Rect view = View::get().visible();
    EXPECT_LE(city.position().x + towerRightSide * city.localScale.x, view.max.x) << "the tower's right side";

    const GameObject& button = pilot.object("buttons/new_game");
    EXPECT_GE(layout::drawn(button).size().y * View::get().pixelsPerUnit(), leastButtonPixels);
    EXPECT_TRUE(layout::isInView(pilot.object("MainMenu/buttons")));
    EXPECT_TRUE(layout::isInView(pilot.object("MainMenu/title")));
    EXPECT_TRUE(layout::keepApart(pilot.object("MainMenu/title"), pilot.object("MainMenu/buttons")));
    EXPECT_THAT(pilot.takeProblems(), testing::IsEmpty());
}

TEST_P(WindowShapes, TheInkUnderTheCutscenePageFillsTheWindow)
{
    Pilot pilot = start("cutscenes_showcase");
    pilot.step(2);
    expectCovered(pilot.object("backdrop").require<CoversView>().coveredArea(), "the ink under the page");
    EXPECT_THAT(pilot.takeProblems(), testing::IsEmpty());
}

/// The night behind the house rises a little as the player goes down, by about 1060 on the first floor.
TEST_P(WindowShapes, TheNightBehindTheHouseFillsTheWindowAsItRises)
{
    Pilot pilot = start("");
    GameObject& sky = Scenes::instantiate("Floor/sky");
    GameObject& inside = sky.child("sky_inside");
    for (const float rise : {0.f, 1100.f}) {
        inside.localPosition.y = rise;
        expectCovered(spritesUnder(inside), fmt::format("the night risen by {}", rise));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, WindowShapes, testing::ValuesIn(shapes), [](const auto& shape) { return named(shape.param); });

} // namespace
} // namespace vantor
