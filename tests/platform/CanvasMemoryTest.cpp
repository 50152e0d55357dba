// What the software canvas keeps of the pictures it drew from one frame to the next: the layer kept under a sheet that
// moves every frame, at the bounds of what it keeps (its first and its last step, a layer of one step, and squares cut
// short by the screen's edge), and the spans of a sprite that is mostly clear. Each frame drawn over the last must come
// out as the same frame drawn whole, also when a picture is made in the place of one gone.

#include "platform/SoftwareCanvas.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace vantor {
namespace {

/// A picture of one colour, with a band of another across it, so that a part taken from the wrong place shows.
Picture bandedPicture(std::uint32_t pixel, std::uint32_t band)
{
    Picture picture({24, 20}, pixel);
    for (int x = 0; x < 24; ++x)
        picture.at(x, 8) = band;
    return picture;
}

TEST(CanvasMemoryTest, APictureMadeInThePlaceOfAKeptOneIsDrawnAfreshAtEachBoundOfTheLayer)
{
    const struct {
        const char* what;
        PixelSize screen;
        int steps; ///< Under the sheet.
        int madeAgain; ///< Which of them is made again in the place of the one gone.
        Vec2 corner; ///< Where the steps lie, each a few pixels on from the last.
    } cases[] = {
        {"a layer of one step", {64, 48}, 1, 0, {10, 10}},
        {"the first step of three", {64, 48}, 3, 0, {10, 10}},
        {"the last step of three", {64, 48}, 3, 2, {10, 10}},
        {"the last step, on the screen's edges", {70, 53}, 3, 2, {46, 33}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        alignas(Picture) std::byte place[sizeof(Picture)];
        const auto makeHere = [&place](std::uint32_t pixel) {
            return SharedPicture(
                new (place) Picture(bandedPicture(pixel, 0xff000000)), [](const Picture* gone) { gone->~Picture(); });
        };
        std::vector<SharedPicture> under;
        for (int step = 0; step < c.steps; ++step) {
            const std::uint32_t pixel = 0xff2040a0 + 0x30u * static_cast<std::uint32_t>(step);
            under.push_back(step == c.madeAgain ? makeHere(0xffc02020)
                                                : std::make_shared<const Picture>(bandedPicture(pixel, 0xffffffff)));
        }
        const auto sheet = std::make_shared<const Picture>(PixelSize{8, 8}, 0x80406020);
        Vec2 sheetAt{-4, -4};

        SoftwareCanvas kept(c.screen);
        SoftwareCanvas whole(c.screen);
        const auto draw = [&](SoftwareCanvas& canvas) {
            canvas.beginFrame({0.1f, 0.1f, 0.1f}, false);
            for (size_t step = 0; step < under.size(); ++step) {
                const Vec2 at = c.corner + Vec2{3.f * static_cast<float>(step), 2.f * static_cast<float>(step)};
                canvas.draw(under[step], {under[step]->area(), Affine::placing(at, 0, {24, 20}), Color{}});
            }
            const Vec2 cover{static_cast<float>(c.screen.width) + 8, static_cast<float>(c.screen.height) + 8};
            canvas.draw(sheet, {sheet->area(), Affine::placing(sheetAt, 0, cover), Color{}.withAlpha(0.5f)});
            canvas.endFrame();
        };
        std::int64_t takenUp = 0;
        for (int frame = 0; frame < 6; ++frame) {
            SCOPED_TRACE(fmt::format("frame {}", frame));
            if (frame == 3) {
                under[static_cast<size_t>(c.madeAgain)].reset();
                under[static_cast<size_t>(c.madeAgain)] = makeHere(0xff20c020);
            }
            sheetAt = sheetAt + Vec2{0.37f, 0.29f};
            draw(kept);
            whole.redrawWhole();
            draw(whole);
            const bool isSame = kept.picture().pixels == whole.picture().pixels;
            EXPECT_TRUE(isSame);
            if (!isSame)
                break;
            takenUp += kept.pixelsTakenUp();
        }
        EXPECT_GT(takenUp, 0) << "the layer was taken up";
    }
}

/// The spans kept of a mostly clear sprite, such as a sheet of rain, are those of its own picture: one made in the
/// place of one gone, with its drops elsewhere, has all of them laid.
TEST(CanvasMemoryTest, TheSpansOfAPictureMadeInThePlaceOfOneGoneAreItsOwn)
{
    alignas(Picture) std::byte place[sizeof(Picture)];
    // Clear but for a column of drops at `column`.
    const auto makeHere = [&place](int column) {
        auto* picture = new (place) Picture({40, 30}, 0);
        for (int y = 0; y < 30; ++y) {
            for (int x = column; x < column + 3; ++x)
                picture->at(x, y) = 0xff3060c0;
        }
        return SharedPicture(picture, [](const Picture* gone) { gone->~Picture(); });
    };
    SharedPicture rain = makeHere(4);
    SoftwareCanvas kept({96, 64});
    SoftwareCanvas whole({96, 64});
    const auto draw = [&](SoftwareCanvas& canvas) {
        canvas.beginFrame({0.2f, 0.2f, 0.2f}, false);
        // Scaled, so that it is filtered, as the rain is.
        canvas.draw(rain, {rain->area(), Affine::placing({10.5f, 6.25f}, 0, {70, 50}), Color{}});
        canvas.endFrame();
    };
    for (int frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(fmt::format("frame {}", frame));
        if (frame == 2) {
            rain.reset();
            rain = makeHere(30);
        }
        draw(kept);
        whole.redrawWhole();
        draw(whole);
        EXPECT_TRUE(kept.picture().pixels == whole.picture().pixels);
    }
}

/// A frame drawn in memory lent to the canvas, as a window's, is the frame drawn in memory of its own, and lies there
/// whole after each frame: also when it moves to memory of its own, as the lent memory is about to go, and on to other
/// memory lent, each time drawn over the last. A copy of it has memory of its own.
TEST(CanvasMemoryTest, AFrameDrawnInLentMemoryIsTheFrameDrawnInItsOwn)
{
    const PixelSize screen{96, 64};
    const size_t count = static_cast<size_t>(screen.width) * screen.height;
    constexpr std::uint32_t scribble = 0xdeadbeef;
    std::vector<std::uint32_t> first(count, scribble);
    std::vector<std::uint32_t> second(count, scribble);
    const auto still = std::make_shared<const Picture>(bandedPicture(0xff2040a0, 0xffffffff));
    const auto moving = std::make_shared<const Picture>(bandedPicture(0xffc02020, 0xff000000));
    Vec2 movingAt{4, 30};
    const auto draw = [&](SoftwareCanvas& canvas) {
        canvas.beginFrame({0.1f, 0.2f, 0.3f}, false);
        canvas.draw(still, {still->area(), Affine::placing({50.5f, 8}, 0, {30, 25}), Color{}});
        canvas.draw(moving, {moving->area(), Affine::placing(movingAt, 0, {24, 20}), Color{}});
        canvas.endFrame();
    };

    SoftwareCanvas lent(screen);
    SoftwareCanvas whole(screen);
    lent.drawIn(screen, first.data());
    const std::vector<std::uint32_t>* memory = &first;
    for (int frame = 0; frame < 8; ++frame) {
        SCOPED_TRACE(fmt::format("frame {}", frame));
        if (frame == 3) {
            lent.keepOwnPixels();
            std::ranges::fill(first, scribble); // what becomes of memory given back
            memory = nullptr;
        } else if (frame == 5) {
            lent.drawIn(screen, second.data());
            memory = &second;
        }
        movingAt = movingAt + Vec2{1.37f, 0.5f};
        draw(lent);
        whole.redrawWhole();
        draw(whole);
        const Picture& drawn = lent.picture();
        ASSERT_EQ(drawn.pixels.isLent(), memory != nullptr);
        ASSERT_TRUE(drawn.pixels == whole.picture().pixels);
        if (memory) {
            ASSERT_TRUE(std::ranges::equal(*memory, whole.picture().pixels));
        }
        if (frame > 0) {
            EXPECT_LT(lent.pixelsDrawn(), static_cast<std::int64_t>(count) / 2) << "drawn over the last";
        }
    }

    const Picture copy = lent.picture();
    std::ranges::fill(second, scribble);
    EXPECT_FALSE(copy.pixels.isLent());
    EXPECT_TRUE(copy.pixels == whole.picture().pixels);
}

} // namespace
} // namespace vantor
