/*
 * Draws a picture of one white and one red pixel onto a 16 by 16 canvas and reads single pixels
 * back. The fixture opens a black frame before each test, so a pixel that nothing covers reads
 * black unless the test begins a frame of its own.
 */
#include "platform/SoftwareCanvas.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

constexpr std::uint32_t black = 0xff000000;
constexpr std::uint32_t white = 0xffffffff;
constexpr std::uint32_t red = 0xffff0000;

class CanvasTest : public testing::Test {
protected:
    CanvasTest()
    {
        Picture halves({2, 1});
        halves.pixels = {white, red};
        picture = std::make_shared<const Picture>(halves);
        canvas.beginFrame({0, 0, 0}, false);
    }

    void drawWhite(Vec2 corner, Vec2 size, Color tint = {}, Blend blend = Blend::Normal)
    {
        canvas.draw(picture, {{0, 0, 1, 1}, Affine::placing(corner, 0, size), tint, blend});
    }
    std::uint32_t at(int x, int y) { return canvas.picture().at(x, y); }

    SoftwareCanvas canvas{{16, 16}};
    SharedPicture picture;
};

TEST_F(CanvasTest, AStretchedPartTakesNothingFromItsNeighboursAndKeepsToTheClip)
{
    // The clip is x, y, width and height: its rows end before -5 + 13 = 8, so row 7 is drawn and
    // row 8 is not.
    canvas.setClip({-5, -5, 105, 13});
    // Columns end at -100 + 110 = 10. Red from the neighbouring pixel, mixed in by the stretching,
    // would show at column 9.
    drawWhite({-100, 2}, {110, 500});

    EXPECT_EQ(at(9, 2), white);
    EXPECT_EQ(at(0, 7), white);
    EXPECT_EQ(at(10, 2), black);
    EXPECT_EQ(at(9, 1), black);
    EXPECT_EQ(at(0, 8), black);
}

TEST_F(CanvasTest, MirrorsAndTurns)
{
    canvas.draw(picture, {picture->area(), Affine::placing({2, 0}, 0, {-2, 1})});
    // The picture's x axis runs down two pixels and its y axis one to the left from (6, 4),
    // covering column 5, rows 4 and 5.
    canvas.draw(picture, {picture->area(), {{0, 2}, {-1, 0}, {6, 4}}});

    EXPECT_EQ(at(0, 0), red);
    EXPECT_EQ(at(1, 0), white);
    EXPECT_EQ(at(5, 4), white);
    EXPECT_EQ(at(5, 5), red);
}

TEST_F(CanvasTest, TintsBlendAndLightsAddUp)
{
    drawWhite({0, 0}, {2, 1}, {0, 0, 1});
    drawWhite({0, 0}, {1, 1}, {1, 0, 0, 0.5f});
    // Adding half red leaves the blue below at full, where the normal blend above halves it.
    drawWhite({1, 0}, {1, 1}, {1, 0, 0, 0.5f}, Blend::Additive);

    EXPECT_EQ(at(0, 0), 0xff80007f);
    EXPECT_EQ(at(1, 0), 0xff8000ff);
}

TEST_F(CanvasTest, ASilhouetteIsNoDarkerWhereItsPartsOverlap)
{
    canvas.beginFrame({}, false);
    canvas.beginSilhouette({0, 0, 16, 16});
    drawWhite({0, 0}, {2, 1});
    // Column 1 is covered twice; darkening per part would leave it near a quarter of white, not
    // half.
    drawWhite({1, 0}, {2, 1});
    canvas.endSilhouette({0, 0, 0, 0.5f});

    EXPECT_EQ(at(0, 0), 0xff7f7f7f);
    EXPECT_EQ(at(1, 0), at(0, 0));
    EXPECT_EQ(at(3, 0), white);
}

/// A gray frame, as behind the pause menu, is grayed by the light each colour gives, once the whole of it is drawn; the
/// frames after it have their colours again.
TEST_F(CanvasTest, AGrayFrameIsGrayedAtItsEndAndTheNextHasItsColours)
{
    constexpr std::uint32_t grayedRed = 0xff4c4c4c;
    for (const bool isGray : {true, false, true}) {
        SCOPED_TRACE(isGray ? "gray" : "in colour");
        canvas.beginFrame({0, 0, 0}, isGray);
        canvas.draw(picture, {picture->area(), Affine::placing({0, 0}, 0, {2, 1})});
        canvas.endFrame();
        EXPECT_EQ(at(0, 0), white);
        EXPECT_EQ(at(1, 0), isGray ? grayedRed : red);
        EXPECT_EQ(at(2, 0), black);
    }
}

} // namespace
} // namespace vantor
