#include "engine/Runtime.h"
#include "engine/graphics/Clip.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "platform/SoftwareCanvas.h"

#include <gmock/gmock.h>

namespace vantor {
namespace {

constexpr PixelSize screen{1136, 640};
constexpr std::uint32_t black = 0xff000000;
constexpr std::uint32_t white = 0xffffffff;
constexpr std::uint32_t red = 0xffff0000;
constexpr std::uint32_t blue = 0xff0000ff;

constexpr auto atlas = R"({
    "panel": {"page": "page", "area": [0, 0, 3, 3], "pivot": [0, 3], "slice": [1, 1, 1, 1]},
    "torn": {"page": "torn", "area": [0, 0, 3, 3], "pivot": [0, 3]}})";

/// Its one good sprite is a white panel with a red top.
class DrawingTest : public testing::Test {
protected:
    DrawingTest()
    {
        const Path art = folder.path() / "art";
        EXPECT_FALSE(replaceFile(art / "test.json", atlas));
        EXPECT_FALSE(replaceFile(art / "torn@2x.png", "\x89PNG and no more"));
        for (const int density : {1, 2}) {
            Picture page({3 * density, 3 * density}, white);
            std::fill_n(page.pixels.begin(), page.size.width * density, red);
            EXPECT_TRUE(page.savePng(art / (density == 1 ? "page.png" : "page@2x.png")));
        }
        std::filesystem::create_directory_symlink(dataFolder() / "fonts", folder.path() / "fonts");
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
        return canvas.picture().at(x, screen.height - 1 - y);
    }

    TemporaryFolder folder;
    Runtime runtime{{.dataFolder = folder.path(), .userFolder = folder.path(), .screen = screen}};
    SoftwareCanvas canvas{screen};
};

TEST_F(DrawingTest, APanelStandsUprightOnItsPivotAndItsBordersDoNotStretch)
{
    addSprite(Scenes::create("panel"), {10, 10});

    EXPECT_EQ(seenAt(10, 10), white);
    EXPECT_EQ(seenAt(30, 48), white);
    EXPECT_EQ(seenAt(49, 49), red);
    EXPECT_EQ(seenAt(50, 49), black);
}

TEST_F(DrawingTest, NearerCoversFartherAndAClipOrOpacityReachesAllBelowIt)
{
    GameObject& window = Scenes::create("window");
    window.localPosition.z = -2;
    window.add<Clip>().size = {40, 40};
    addSprite(window.createChild("near"), {0, 0, 1}, {0, 0, 1});
    addSprite(Scenes::create("far"), {});

    EXPECT_EQ(seenAt(19, 5), blue);
    EXPECT_EQ(seenAt(20, 5), white);
    window.opacity = 0.5f;
    EXPECT_EQ(seenAt(19, 5), 0xff7f7fff);
}

TEST_F(DrawingTest, ABrokenPictureIsNamedOnceAndTheRestIsDrawn)
{
    std::vector<std::string> errors;
    const LogListener listener([&](const LogLine& line) { errors.push_back(line.text); });
    addSprite(Scenes::create("torn"), {}, {}, "torn");
    addSprite(Scenes::create("whole"), {100, 0});

    EXPECT_EQ(seenAt(5, 5), black);
    EXPECT_EQ(seenAt(105, 5), white);
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("torn@2x.png")));
}

TEST_F(DrawingTest, TypedCharactersAppearWhereTheyWillStay)
{
    auto& label = Scenes::create("label").add<Label>();
    label.object().localPosition = {200, 100};
    label.text = "ЖЖ ЖЖ";
    drawScene(canvas);
    Picture leftHalf = canvas.picture();
    for (int y = 0; y < screen.height; ++y)
        std::fill(&leftHalf.at(200, y), &leftHalf.at(screen.width - 1, y), black);
    ASSERT_FALSE(leftHalf.pixels == canvas.picture().pixels);

    label.visibleCharacters = 2;
    drawScene(canvas);
    EXPECT_TRUE(canvas.picture().pixels == leftHalf.pixels);
}

} // namespace
} // namespace vantor
