#include "platform/WindowPlace.h"

#include <gmock/gmock.h>

#include <climits>

namespace vantor {
namespace {

constexpr ScreenArea wide{0, 0, 1920, 1080};
/// To the right of the wide one, and shorter.
constexpr ScreenArea second{1920, 0, 1280, 1024};
constexpr ScreenArea tall{0, 0, 800, 1000};

// The height is four fifths of 1080, and the width follows from the 568 by 320 shape: 864 * 568 /
// 320 = 1533.6, cut to 1533.
constexpr PixelSize firstOnWide{1533, 864};

WindowPlacement at(PixelSize size, int x, int y)
{
    return {.size = size, .position = PixelPoint{x, y}};
}

struct StartCase {
    const char* what;
    std::vector<ScreenArea> screens;
    WindowPlacement kept;
    WindowPlacement wanted;
    // Index into `screens`, so it depends on their order in the case. It stays 0 when no screen
    // shows the bar and when the list is empty.
    int screen = 0;
};

// Lets GoogleTest name a failing case by its words.
std::ostream& operator<<(std::ostream& out, const StartCase& test)
{
    return out << test.what;
}

class WindowStartTest : public testing::TestWithParam<StartCase> {};

TEST_P(WindowStartTest, KeepsWhatTheScreensStillShowAndCentresTheRest)
{
    const StartCase& test = GetParam();
    const WindowStart start = windowStart(test.kept, test.screens);
    EXPECT_EQ(start.placement, test.wanted);
    EXPECT_EQ(start.screen, test.screen);
    // A size of nothing counts as replaced too, so the flag is also wanted when nothing was kept.
    EXPECT_EQ(start.isSizeStandIn, start.placement.size != test.kept.size);
}

constexpr PixelSize small{1000, 700};
constexpr PixelSize hd{1280, 720};
// An empty position is how a placement asks to be centred.
const WindowPlacement centredHd{.size = hd};

// The place cases fit a bar as wide as the window and 24 pixels high, of which half must show: at
// y = -12 twelve rows remain, at 1070 only ten. Across two screens the larger share wins: 1000
// pixels from x = 1500 leave 420 on the first and 580 on the second. From 1420 both get 500, and
// the earlier in the list is taken.
INSTANTIATE_TEST_SUITE_P(Places, WindowStartTest,
    testing::Values(StartCase{"a window well within the screen", {wide}, at(small, 120, 90), at(small, 120, 90)},
        StartCase{"only a corner on the screen", {wide}, at(hd, 1919, 1079), centredHd},
        StartCase{"half the title bar off the left", {wide}, at(hd, -640, 100), at(hd, -640, 100)},
        StartCase{"more than half off the left", {wide}, at(hd, -641, 100), centredHd},
        StartCase{"half the title bar above the top", {wide}, at(hd, 100, -12), at(hd, 100, -12)},
        StartCase{"more than half above the top", {wide}, at(hd, 100, -13), centredHd},
        StartCase{"the title bar at the very bottom", {wide}, at(hd, 100, 1070), centredHd},
        StartCase{"a place that no number can reach", {wide}, at(hd, INT_MAX, INT_MIN), centredHd},
        StartCase{"no place kept", {wide}, centredHd, centredHd},
        StartCase{"maximised and full screen are kept", {wide},
            {.size = small, .position = PixelPoint{5000, 0}, .isMaximised = true, .isFullScreen = true},
            {.size = small, .isMaximised = true, .isFullScreen = true}},
        StartCase{"exactly the screen's size", {wide}, at({1920, 1080}, 0, 0), at({1920, 1080}, 0, 0)},
        StartCase{"a pixel wider than the screen", {wide}, at({1921, 1080}, 0, 0), {.size = firstOnWide}},
        StartCase{"a pixel narrower than the smallest window", {wide}, at({567, 320}, 0, 0), {.size = firstOnWide}},
        StartCase{"a pixel lower than the smallest window", {wide}, at({568, 319}, 0, 0), {.size = firstOnWide}},
        StartCase{"exactly the smallest window", {wide}, at({568, 320}, 7, 9), at({568, 320}, 7, 9)},
        StartCase{"a pixel higher than the screen", {wide}, at({1920, 1081}, 0, 0), {.size = firstOnWide}},
        StartCase{"nothing kept", {wide}, {}, {.size = firstOnWide}},
        StartCase{"a size that only a larger screen had", {tall}, at({1200, 700}, 100, 100), {.size = {640, 360}}},
        StartCase{"on the second screen", {wide, second}, at(small, 2000, 100), at(small, 2000, 100), 1},
        StartCase{"across both, mostly on the second", {wide, second}, at(small, 1500, 100), at(small, 1500, 100), 1},
        StartCase{"too wide for the screen that shows it", {wide, second}, at({1600, 900}, 2000, 100),
            {.size = firstWindowSize(second)}, 1},
        StartCase{"on a screen that is gone", {wide}, at(small, 2000, 100), {.size = small}},
        StartCase{"no screens known", {}, at({5000, 3000}, -9000, 0), at({5000, 3000}, -9000, 0)},
        // The screen that shows the most of the bar is chosen however little it shows, and the first on a tie.
        StartCase{"a single pixel on the second screen", {wide, second}, at(small, 3199, -23), {.size = small}, 1},
        StartCase{"a single pixel on the first screen", {second, wide}, at(small, -999, 1079), {.size = small}, 1},
        StartCase{"halves alike on both screens", {wide, second}, at(small, 1420, 100), at(small, 1420, 100)},
        StartCase{"halves alike, the other way round", {second, wide}, at(small, 1420, 100), at(small, 1420, 100)},
        StartCase{"half on the second screen, and none on the first", {wide, second}, at(small, 2700, 100),
            at(small, 2700, 100), 1},
        StartCase{
            "a pixel less than half on the second screen", {wide, second}, at(small, 2701, 100), {.size = small}, 1},
        StartCase{"the bar wholly off every screen", {wide, second}, at(small, 3200, 100), {.size = small}}));

TEST(WindowStart, AFirstWindowTakesMostOfTheScreenAtTheStagesShape)
{
    // The tighter side decides: 800 wide gives 640, hence 360 high. Four fifths of 600 by 300
    // would fall below the smallest window, so that size is used although it is taller than the
    // screen.
    const std::vector<std::pair<ScreenArea, PixelSize>> cases{
        {wide, firstOnWide}, {tall, {640, 360}}, {{0, 0, 3840, 2160}, {3067, 1728}}, {{0, 0, 600, 300}, {568, 320}}};
    for (const auto& [screen, wanted] : cases)
        EXPECT_EQ(firstWindowSize(screen), wanted) << screen.width << "x" << screen.height;
}

} // namespace
} // namespace vantor
