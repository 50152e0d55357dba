// The picture that a player with a graphics card sees, drawn by OpenGL on a virtual display of our own and held
// against the software canvas's picture of the same frame.

#include "engine/graphics/Renderer.h"
#include "engine/graphics/View.h"
#include "hotel/enemies/BaseEnemy.h"
#include "platform/GpuCanvas.h"
#include "platform/SoftwareCanvas.h"
#include "platform/Window.h"
#include "support/HouseTest.h"
#include "support/VirtualDisplay.h"

#include <cstdlib>

namespace vantor {
namespace {

/// A window on the virtual display whose canvas is OpenGL, as the player's card would draw it.
class CardWindow {
public:
    CardWindow(const VirtualDisplay& display, PixelSize size)
    {
        if (display.name.empty())
            return;
        setenv("DISPLAY", display.name.c_str(), 1);
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        // Asked by name, since the canvas turns software OpenGL down by itself.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        if (!video.isRunning)
            return;
        window.reset(SDL_CreateWindow("Vantor", 0, 0, size.width, size.height, SDL_WINDOW_SHOWN));
        if (window)
            canvas = GpuCanvas::open(window.get());
    }
    /// The scene as it stands, drawn on the card and read back.
    Picture draw()
    {
        drawScene(*canvas);
        Picture picture(canvas->size());
        SDL_RenderReadPixels(
            SDL_GetRenderer(window.get()), nullptr, SDL_PIXELFORMAT_ARGB8888, picture.pixels.data(), picture.pitch());
        return picture;
    }

    SdlSubsystem video{SDL_INIT_VIDEO};
    SdlPointer<SDL_Window> window;
    std::unique_ptr<GpuCanvas> canvas;
};

/// A whole picture may differ from the software canvas's by the rounding of the card's filter, and not by a blend.
void expectAlike(const Picture& card, const Picture& software, std::string_view name)
{
    ASSERT_EQ(card.pixels.size(), software.pixels.size());
    constexpr int rounding = 8;
    long total = 0;
    long off = 0;
    for (size_t index = 0; index < card.pixels.size(); ++index) {
        int worst = 0;
        for (const int shift : {0, 8, 16}) {
            const auto channel = [&](std::uint32_t pixel) { return static_cast<int>((pixel >> shift) & 0xff); };
            const int apart = std::abs(channel(card.pixels[index]) - channel(software.pixels[index]));
            total += apart;
            worst = std::max(worst, apart);
        }
        off += worst > rounding ? 1 : 0;
    }
    const auto count = static_cast<double>(card.pixels.size());
    EXPECT_LT(static_cast<double>(total) / (count * 3), 0.5) << name;
    EXPECT_LT(static_cast<double>(off) / count, 0.001) << name;
    if (testing::Test::HasFailure()) {
        (void)software.savePng(fmt::format("{}-software.png", name));
        (void)card.savePng(fmt::format("{}-card.png", name));
    }
}

const VirtualDisplay& display()
{
    static const VirtualDisplay server; // Ends with the program.
    return server;
}

/// One window for the whole program, as a player has. It is never closed: OpenGL's driver, once unloaded, would
/// leave what it keeps to the end without a name for the leak checker to know it by.
CardWindow& card()
{
    static CardWindow& window = *new CardWindow(display(), PixelSize{1136, 640});
    return window;
}

void expectCardReady()
{
    ASSERT_FALSE(display().name.empty()) << "Xvfb did not start";
    ASSERT_TRUE(card().canvas) << "OpenGL did not start on the virtual display: " << SDL_GetError();
}

class GpuPictureTest : public HouseTest {
protected:
    void SetUp() override
    {
        expectCardReady();
        HouseTest::SetUp();
    }

    void expectSameOnTheCard(std::string_view name) { expectAlike(card().draw(), pilot.draw(), name); }
};

class GpuMenuPictureTest : public PilotTest {
protected:
    void SetUp() override { expectCardReady(); }
};

TEST_F(GpuMenuPictureTest, TheMainMenu)
{
    pilot.waitForScene("main_menu");
    pilot.wait(1);
    expectAlike(card().draw(), pilot.draw(), "main-menu");
}

TEST_F(GpuPictureTest, TheHouseWithItsLights)
{
    loadHouse();
    expectSameOnTheCard("house");
}

TEST_F(GpuPictureTest, AFight)
{
    emptyTower();
    putMonster(98, "left", "enemy_2").saveValue("state", EnemyState::live);
    placeHero(98);
    loadHouse();
    walkTo(98, "left");
    ASSERT_TRUE(pilot.stepUntil([] { return hero().isReadyForAttack; }));
    expectSameOnTheCard("fight");
}

TEST_F(GpuPictureTest, TheBag)
{
    giveItem("knife");
    giveItem("bread_with_cheese", 3);
    loadHouse();
    pilot.click("CharacterInfo/Bag");
    pilot.wait(1);
    expectSameOnTheCard("bag");
}

/// A display with no direct rendering has only software OpenGL, which is slower than the software canvas, so the
/// window does not even start it unless OpenGL is asked for by name.
TEST(GpuCanvasChoice, OnADisplayWithoutDirectRenderingIsMadeOnlyWhenAskedFor)
{
    expectCardReady();
    const SdlPointer<SDL_Window> window(SDL_CreateWindow("Vantor", 0, 0, 64, 64, SDL_WINDOW_HIDDEN));
    ASSERT_TRUE(window);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    EXPECT_FALSE(GpuCanvas::open(window.get()));
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
}

/// A card that has lost its memory, as its driver tells with a reset, needs every picture sent again. A picture changed
/// behind the canvas's back stands for what the card lost: the window shows the change once told of a reset, not
/// before.
TEST(GpuCanvasChoice, AWindowSendsItsPicturesAgainAfterTheCardIsReset)
{
    expectCardReady();
    // Never closed, as the card's own window: its driver's threads are left to wind down with the program.
    static Window& window = *new Window("Vantor", {.size = {64, 64}});
    Canvas& canvas = window.canvas();
    ASSERT_TRUE(dynamic_cast<GpuCanvas*>(&canvas));
    constexpr std::uint32_t red = 0xffff0000;
    constexpr std::uint32_t green = 0xff00ff00;
    const auto picture = std::make_shared<Picture>(PixelSize{1, 1}, red);
    const auto drawn = [&] {
        const PixelSize size = canvas.size();
        canvas.beginFrame(Color{0, 0, 0, 1}, false);
        const Vec2 scale{static_cast<float>(size.width), static_cast<float>(size.height)};
        canvas.draw(picture, {.source = picture->area(), .place = Affine::placing({0, 0}, 0, scale)});
        std::uint32_t pixel = 0;
        const SDL_Rect middle{size.width / 2, size.height / 2, 1, 1};
        SDL_RenderReadPixels(
            SDL_GetRenderer(SDL_GL_GetCurrentWindow()), &middle, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
        canvas.endFrame();
        window.present();
        return pixel;
    };
    EXPECT_EQ(drawn(), red);
    picture->at(0, 0) = green;
    EXPECT_EQ(drawn(), red) << "the card keeps what it was sent";
    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    ASSERT_EQ(SDL_PushEvent(&reset), 1);
    (void)window.poll();
    EXPECT_EQ(drawn(), green);
}

/// The old film's house is gray on the card as in software, sprites and fills alike, and in colour again after it.
TEST_F(GpuPictureTest, TheHouseInGrayAndInColourAgain)
{
    loadHouse();
    for (const bool isGray : {true, false}) {
        View::get().isGrayscale = isGray;
        pilot.step();
        expectSameOnTheCard(isGray ? "house-gray" : "house-after-gray");
    }
}

/// A silhouette is the shape of what is drawn within it alone, on the card as in software: one drawn where another was
/// a moment before, in the same frame or the next, shows nothing of that one's shape, and one over a sprite or a fill
/// darkens only where its own shape lies.
TEST(GpuCanvasSilhouette, ShowsOnlyItsOwnShapeAsInSoftware)
{
    expectCardReady();
    GpuCanvas& canvas = *card().canvas;
    SoftwareCanvas software(canvas.size());
    const auto square = std::make_shared<const Picture>(PixelSize{8, 8}, 0xffffffff);
    const auto half = std::make_shared<const Picture>(PixelSize{8, 8}, 0x80808080);
    const auto at = [](float x, float y) { return Affine::placing({x, y}, 0, {8, 8}); };
    using Frame = std::function<void(Canvas&)>;
    const std::pair<const char*, Frame> frames[]{
        {"one silhouette",
            [&](Canvas& on) {
                on.beginSilhouette({10, 10, 40, 40});
                on.draw(square, {square->area(), at(12, 12)});
                on.endSilhouette({1, 0, 0, 0.5f});
            }},
        {"another in the same place, in the next frame",
            [&](Canvas& on) {
                on.beginSilhouette({10, 10, 40, 40});
                on.draw(square, {square->area(), at(30, 30)});
                on.endSilhouette({0, 1, 0, 1});
            }},
        {"two in one frame, the second over a sprite and partly clipped",
            [&](Canvas& on) {
                on.draw(half, {half->area(), at(30, 12)});
                on.beginSilhouette({10, 10, 40, 40});
                on.draw(square, {square->area(), at(12, 12)});
                on.draw(half, {half->area(), at(16, 16)});
                on.endSilhouette({0, 0, 1, 0.75f});
                on.setClip({0, 0, 36, 100});
                on.beginSilhouette({10, 10, 40, 40});
                on.draw(square, {square->area(), at(30, 12)});
                on.endSilhouette({0, 0, 0, 0.5f});
            }},
    };
    for (const auto& [name, frame] : frames) {
        SCOPED_TRACE(name);
        for (Canvas* each : {static_cast<Canvas*>(&canvas), static_cast<Canvas*>(&software)}) {
            each->beginFrame({0.2f, 0.3f, 0.4f}, false);
            frame(*each);
        }
        Picture onCard(canvas.size());
        SDL_RenderReadPixels(SDL_GetRenderer(card().window.get()), nullptr, SDL_PIXELFORMAT_ARGB8888,
            onCard.pixels.data(), onCard.pitch());
        canvas.endFrame();
        software.endFrame();
        const Picture& inSoftware = software.picture();
        int off = 0;
        std::string first;
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 60; ++x) {
                for (const int shift : {0, 8, 16}) {
                    const auto channel
                        = [shift](std::uint32_t pixel) { return static_cast<int>(pixel >> shift & 255); };
                    if (std::abs(channel(onCard.at(x, y)) - channel(inSoftware.at(x, y))) <= 2)
                        continue;
                    if (off++ == 0)
                        first = fmt::format("{}, {}: {:08x} on the card, {:08x} in software", x, y, onCard.at(x, y),
                            inSoftware.at(x, y));
                    break;
                }
            }
        }
        EXPECT_EQ(off, 0) << "first at " << first;
    }
}

} // namespace
} // namespace vantor
