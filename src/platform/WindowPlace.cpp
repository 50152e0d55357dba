#include "platform/WindowPlace.h"

#include <algorithm>
#include <cstdint>

namespace vantor {
namespace {

/// A first window takes this much of the screen, and leaves room for the rest of the desktop.
constexpr float firstShareOfScreen = 0.8f;
/// About as tall as desktops draw the bar that the player drags a window by, at the top of its frame.
constexpr int titleBarHeight = 24;

/// In wide numbers, since a place read from the player's file may be anywhere at all.
std::int64_t overlap(std::int64_t start, std::int64_t length, std::int64_t otherStart, std::int64_t otherLength)
{
    return std::max<std::int64_t>(0, std::min(start + length, otherStart + otherLength) - std::max(start, otherStart));
}

std::int64_t areaShown(const PixelRect& bar, const ScreenArea& screen)
{
    return overlap(bar.x, bar.width, screen.x, screen.width) * overlap(bar.y, bar.height, screen.y, screen.height);
}

bool fits(PixelSize size, const ScreenArea& screen)
{
    return size.width >= smallestWindow.width && size.height >= smallestWindow.height && size.width <= screen.width
        && size.height <= screen.height;
}

} // namespace

PixelSize firstWindowSize(const ScreenArea& screen)
{
    const float aspect = float(smallestWindow.width) / float(smallestWindow.height);
    const float height = std::min(float(screen.height), float(screen.width) / aspect) * firstShareOfScreen;
    return {std::clamp(int(height * aspect), smallestWindow.width, std::max(screen.width, smallestWindow.width)),
        std::clamp(int(height), smallestWindow.height, std::max(screen.height, smallestWindow.height))};
}

WindowStart windowStart(const WindowPlacement& kept, std::span<const ScreenArea> screens)
{
    WindowStart start{.placement = kept};
    if (screens.empty())
        return start;

    std::int64_t mostShown = 0;
    if (kept.position) {
        const PixelRect bar{kept.position->x, kept.position->y, kept.size.width, titleBarHeight};
        for (size_t screen = 0; screen < screens.size(); ++screen) {
            if (const std::int64_t shown = areaShown(bar, screens[screen]); shown > mostShown) {
                mostShown = shown;
                start.screen = static_cast<int>(screen);
            }
        }
        if (2 * mostShown < std::int64_t{kept.size.width} * titleBarHeight || mostShown == 0)
            start.placement.position.reset();
    }

    const ScreenArea& screen = screens[static_cast<size_t>(start.screen)];
    if (!fits(kept.size, screen)) {
        start.placement.size = firstWindowSize(screen);
        start.placement.position.reset();
        start.isSizeStandIn = true;
    }
    return start;
}

} // namespace vantor
