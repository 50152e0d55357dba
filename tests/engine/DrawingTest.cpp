/*
 * Draws small scenes on a software canvas and checks single pixels: how sprites are placed,
 * sliced, layered and clipped, and what a window shows while its pages are still being read. The
 * fixture writes its own art folder, with a good page in two densities and a broken one. A plain
 * drawScene waits for the pages it needs, while drawing with LackingPages::StandIn may put
 * something else in their place and returns true as long as it does.
 */
#include "engine/Runtime.h"
#include "engine/graphics/Clip.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteLibrary.h"
#include "engine/graphics/StandIn.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "platform/SoftwareCanvas.h"

#include <gmock/gmock.h>

#include <thread>

namespace vantor {
namespace {

constexpr PixelSize screen{1136, 640};
// Colours are packed as alpha, red, green and blue, from the highest byte down. Black is what
// shows where nothing is drawn.
constexpr std::uint32_t black = 0xff000000;
constexpr std::uint32_t white = 0xffffffff;
constexpr std::uint32_t red = 0xffff0000;
constexpr std::uint32_t blue = 0xff0000ff;

// "panel" and "plain" are the same piece of the page, but only "panel" has borders that keep their
// width when it is stretched. Heights count from the top of the page, so a pivot of 0, 3 is the
// lower left corner.
constexpr auto atlas = R"({
    "panel": {"page": "page", "area": [0, 0, 3, 3], "pivot": [0, 3], "slice": [1, 1, 1, 1]},
    "plain": {"page": "page", "area": [0, 0, 3, 3], "pivot": [0, 3]},
    "torn": {"page": "torn", "area": [0, 0, 3, 3], "pivot": [0, 3]}})";

// Only what scene text names has to be here; the label is added from code.
ComponentTable drawables()
{
    ComponentTable table;
    table.add<Sprite>();
    table.add<StandIn>();
    return table;
}

/// Its one good sprite is a white panel with a red top.
class DrawingTest : public testing::Test {
protected:
    DrawingTest()
    {
        const Path art = folder.path() / "art";
        EXPECT_FALSE(replaceFile(art / "test.json", atlas));
        // The file exists and begins as a PNG does, so it is found and fails only when it is
        // decoded.
        EXPECT_FALSE(replaceFile(art / "torn@2x.png", "\x89PNG and no more"));
        for (const int density : {1, 2}) {
            Picture page({3 * density, 3 * density}, white);
            // Fills the top third at either density: one row of 3 pixels in the small page, two
            // rows of 6 in the large one.
            std::fill_n(page.pixels.begin(), page.size.width * density, red);
            EXPECT_TRUE(page.savePng(art / (density == 1 ? "page.png" : "page@2x.png")));
        }
        // The label test needs real fonts, while the rest of the data folder is the fixture's own.
        std::filesystem::create_directory_symlink(dataFolder() / "fonts", folder.path() / "fonts");
        for (const auto* made : {"stand-ins", "scenes"})
            std::filesystem::create_directory(folder.path() / made);
    }

    static Sprite& addSprite(GameObject& object, Vec3 at, Color color = {}, std::string_view name = "panel")
    {
        object.localPosition = at;
        auto& sprite = object.add<Sprite>();
        sprite.setSprite("test", name);
        sprite.size = {40, 40};
        sprite.color = color;
        return sprite;
    }

    std::uint32_t seenAt(int x, int y)
    {
        drawScene(canvas);
        return shownAt(x, y);
    }

    /// As a window draws it again: true if something still stands in for pages being read.
    bool drawnOnceThePagesHaveCome()
    {
        // The pages are read while this thread waits, so it gives way until none is pending. A
        // page that failed counts as done too.
        while (SpriteLibrary::get().isLoading())
            std::this_thread::yield();
        return drawScene(canvas, LackingPages::StandIn);
    }

    std::uint32_t shownAt(int x, int y) { return canvas.picture().at(x, screen.height - 1 - y); }

    /// The panel, and over the whole stage a stand-in for it: a blue picture, read by its content whatever its name.
    void loadStandInScene(std::string_view picture, std::string_view sprite = "panel")
    {
        const Path folder = this->folder.path();
        EXPECT_TRUE(Picture({4, 4}, blue).savePng(folder / "stand-ins" / "blue.jpg"));
        EXPECT_FALSE(replaceFile(folder / "scenes" / "stand_in.xml",
            fmt::format(R"(<scene>
              <object name="sprite" at="10 10"><Sprite image="test/{}" size="40 40"/></object>
              <object name="standIn" at="568 320 -1"><StandIn picture="{}" size="1136 640"/></object>
            </scene>)",
                sprite, picture)));
        Scenes::load("stand_in");
        runtime.step();
    }

    TemporaryFolder folder;
    Runtime runtime{
        {.dataFolder = folder.path(), .userFolder = folder.path(), .components = drawables(), .screen = screen}};
    SoftwareCanvas canvas{screen};
};

TEST_F(DrawingTest, APanelStandsUprightOnItsPivotAndItsBordersDoNotStretch)
{
    addSprite(Scenes::create("panel"), {10, 10});

    EXPECT_EQ(seenAt(10, 10), white);
    // The panel reaches from 10 to 50. Its red border stays one pixel high, at 49; stretched with
    // the rest it would take the top third and colour this pixel too.
    EXPECT_EQ(seenAt(30, 48), white);
    EXPECT_EQ(seenAt(49, 49), red);
    EXPECT_EQ(seenAt(50, 49), black);
}

TEST_F(DrawingTest, NearerCoversFartherAndAClipOrOpacityReachesAllBelowIt)
{
    GameObject& window = Scenes::create("window");
    // The smaller depth is the nearer one. The child adds its 1 to the window's -2, and at -1
    // still covers the far sprite at 0.
    window.localPosition.z = -2;
    // The clip is centred on its object, so it ends at 20: the child's pixel at 19 is seen and the
    // one at 20 is cut off, though its sprite goes on to 40.
    window.add<Clip>().size = {40, 40};
    addSprite(window.createChild("near"), {0, 0, 1}, {0, 0, 1});
    addSprite(Scenes::create("far"), {});

    EXPECT_EQ(seenAt(19, 5), blue);
    EXPECT_EQ(seenAt(20, 5), white);
    window.opacity = 0.5f;
    // Half blue over white: red and green fall from 255 to 127, and blue stays full.
    EXPECT_EQ(seenAt(19, 5), 0xff7f7fff);
}

TEST_F(DrawingTest, ABrokenPictureIsNamedOnceAndTheRestIsDrawn)
{
    std::vector<std::string> errors;
    const LogListener listener([&](const LogLine& line) { errors.push_back(line.text); });
    addSprite(Scenes::create("torn"), {}, {}, "torn");
    addSprite(Scenes::create("whole"), {100, 0});

    // Each seenAt draws the whole scene, so the torn page is met twice here and must be reported
    // once.
    EXPECT_EQ(seenAt(5, 5), black);
    EXPECT_EQ(seenAt(105, 5), white);
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("torn@2x.png")));
}

TEST_F(DrawingTest, TypedCharactersAppearWhereTheyWillStay)
{
    auto& label = Scenes::create("label").add<Label>();
    label.object().localPosition = {200, 100};
    // Two equal words put the middle of the centred text in the space between them, so the cut at
    // 200 leaves the first word whole.
    label.text = "ЖЖ ЖЖ";
    drawScene(canvas);
    Picture leftHalf = canvas.picture();
    for (int y = 0; y < screen.height; ++y)
        std::fill(&leftHalf.at(200, y), &leftHalf.at(screen.width - 1, y), black);
    // Without ink in the right half, the comparison below would prove nothing.
    ASSERT_FALSE(leftHalf.pixels == canvas.picture().pixels);

    // The two characters must lie where they do in the full text. Centred by themselves, they
    // would jump as more are typed.
    label.visibleCharacters = 2;
    drawScene(canvas);
    EXPECT_TRUE(canvas.picture().pixels == leftHalf.pixels);
}

TEST_F(DrawingTest, AWindowShowsTheStandInUntilThePagesHaveComeAndThenThePictureItself)
{
    loadStandInScene("blue");

    EXPECT_TRUE(drawScene(canvas, LackingPages::StandIn));
    EXPECT_EQ(shownAt(20, 20), blue);
    EXPECT_EQ(shownAt(1000, 600), blue);
    EXPECT_FALSE(drawnOnceThePagesHaveCome());
    EXPECT_EQ(shownAt(20, 20), white);
    EXPECT_EQ(shownAt(1000, 600), black);
}

TEST_F(DrawingTest, AWindowDrawsAPageStillBeingReadFromTheOtherDensityUntilItHasCome)
{
    Sprite& sprite = addSprite(Scenes::create("plain"), {10, 10}, {}, "plain");
    // Copied pixel for pixel, it reads the page at 1x only.
    sprite.size = {3, 3};
    // Waits for the 1x page, so that one is in memory when the larger size below asks for the
    // other density.
    EXPECT_FALSE(drawScene(canvas));
    sprite.size = {30, 30};

    EXPECT_TRUE(drawScene(canvas, LackingPages::StandIn));
    EXPECT_EQ(shownAt(20, 20), white);
    EXPECT_EQ(shownAt(20, 39), red);
    EXPECT_FALSE(drawnOnceThePagesHaveCome());
    EXPECT_EQ(shownAt(20, 20), white);
}

/// Or a still picture would be drawn again and again.
TEST_F(DrawingTest, APageThatCannotBeReadIsNotStoodInForOnceItHasFailed)
{
    const LogListener quiet([](const LogLine&) {});
    loadStandInScene("blue", "torn");

    EXPECT_TRUE(drawScene(canvas, LackingPages::StandIn));
    EXPECT_FALSE(drawnOnceThePagesHaveCome());
    EXPECT_EQ(shownAt(20, 20), black);
}

/// A window holds the reading of pages while it draws and shows a picture; one that must wait for them is not stuck.
TEST_F(DrawingTest, APictureThatWaitsForItsPagesReadsThemThoughTheirReadingIsHeld)
{
    addSprite(Scenes::create("panel"), {10, 10});
    SpriteLibrary::get().holdReading();

    EXPECT_FALSE(drawScene(canvas, LackingPages::StandIn));
    EXPECT_EQ(shownAt(20, 20), white);
}

/// The pilot's shots, the tests and the bake of the stand-in itself draw every picture whole.
TEST_F(DrawingTest, ElsewhereAPictureWaitsForItsPagesAndItsStandInIsNeverRead)
{
    std::vector<std::string> problems;
    const LogListener listener([&](const LogLine& line) { problems.push_back(line.text); });
    // The picture does not exist, so an attempt to read it would leave a line in the log.
    loadStandInScene("missing");

    EXPECT_FALSE(drawScene(canvas));
    EXPECT_EQ(shownAt(20, 20), white);
    EXPECT_THAT(problems, testing::IsEmpty());
}

TEST_F(DrawingTest, AStandInWithoutItsPictureLeavesTheWindowToWaitForThePages)
{
    std::vector<std::string> problems;
    const LogListener listener([&](const LogLine& line) { problems.push_back(line.text); });
    loadStandInScene("missing");

    EXPECT_FALSE(drawScene(canvas, LackingPages::StandIn));
    EXPECT_EQ(shownAt(20, 20), white);
    EXPECT_THAT(problems, testing::ElementsAre(testing::HasSubstr("stand-ins/missing.jpg")));
}

/// A sprite snapped to whole pixels has its corner moved to the nearest one, and its size kept, on any canvas; one
/// not snapped, or turned, lies where it falls.
TEST_F(DrawingTest, ASnappedSpriteLiesOnAWholePixelAndKeepsItsSize)
{
    // Keeps the quads as the painter hands them over, so that places can be compared as fractions,
    // which pixels would not show.
    struct Recorder final : Canvas {
        PixelSize size() const override { return screen; }
        void beginFrame(Color, bool) override {}
        void endFrame() override {}
        void setClip(PixelRect) override {}
        void draw(const SharedPicture&, const Quad& quad) override { quads.push_back(quad); }
        void beginSilhouette(PixelRect) override {}
        void endSilhouette(Color) override {}
        std::vector<Quad> quads;
    };
    // A scene drawn whole waits for the page.
    addSprite(Scenes::create("plain"), {10, 10}, {}, "plain");
    ASSERT_EQ(seenAt(20, 20), white);
    Recorder recorder;
    // Turns heights over, since the canvas counts them from the top: a height of 20.7 becomes
    // 619.3.
    Painter painter(recorder, Affine::placing({0, 640}, 0, {1, -1}), false);
    const SpriteImage& image = *SpriteLibrary::get().find("test", "plain");
    const Affine place = Affine::placing({10.3f, 20.7f}, 0, {13.4f, 13.4f});
    // The order of these three draws is the order in which the quads are named below: snapped,
    // left as it falls, and turned with snapping asked for.
    painter.draw(image, place, {}, true);
    painter.draw(image, place, {});
    painter.draw(image, place * Affine::placing({}, 10), {}, true);
    ASSERT_EQ(recorder.quads.size(), 3);
    const auto& [snapped, fallen, turned] = std::tie(recorder.quads[0], recorder.quads[1], recorder.quads[2]);
    EXPECT_EQ(snapped.place.origin, (Vec2{std::round(fallen.place.origin.x), std::round(fallen.place.origin.y)}));
    EXPECT_EQ(snapped.place.xAxis, fallen.place.xAxis);
    EXPECT_EQ(snapped.place.yAxis, fallen.place.yAxis);
    // Guards the comparison above, which would hold without snapping if the place were whole
    // already. The turned quad must keep its fraction even though it asked to be snapped.
    EXPECT_NE(fallen.place.origin.x, std::round(fallen.place.origin.x));
    EXPECT_NE(turned.place.origin.x, std::round(turned.place.origin.x));
}

} // namespace
} // namespace vantor
