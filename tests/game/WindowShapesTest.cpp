#include "engine/graphics/CoversView.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/View.h"
#include "engine/scene/Scenes.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/PilotTest.h"

namespace vantor {
namespace {

/// The shapes of window that players have: the game's own, full HD, an old square screen, a tall window, and a wide
/// one.
const PixelSize shapes[] = {{1136, 640}, {1920, 1080}, {1024, 768}, {800, 1000}, {2560, 1080}};

std::string named(PixelSize size)
{
    return fmt::format("{}x{}", size.width, size.height);
}

bool covers(const Rect& area, const Rect& view)
{
    return area.min.x <= view.min.x && area.min.y <= view.min.y && area.max.x >= view.max.x && area.max.y >= view.max.y;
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

TEST_P(WindowShapes, TheCutscenePageFillsTheWindow)
{
    Pilot pilot = start("cutscenes_showcase");
    pilot.step(2);
    const GameObject& showcase = pilot.object("Showcase");
    int shown = 0;
    for (const GameObject* cutscene : showcase.children()) {
        if (const auto* skeleton = cutscene->get<SkeletonAnimation>(); skeleton && cutscene->isActiveInScene()) {
            expectCovered(cutscene->worldTransform().apply(skeleton->bounds()), cutscene->name());
            ++shown;
        }
    }
    EXPECT_EQ(shown, 1);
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
