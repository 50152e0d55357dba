#pragma once

#include "platform/Picture.h"

#include <optional>
#include <span>

namespace vantor {

struct PixelPoint {
    int x = 0;
    int y = 0;

    bool operator==(const PixelPoint&) const = default;
};

/// Where the window stands on the desktop, as the player left it.
struct WindowPlacement {
    PixelSize size; ///< When neither maximised nor full screen; none (0 x 0) for one that suits the screen.
    std::optional<PixelPoint> position; ///< Of its top left corner; none for the middle of the screen.
    bool isMaximised = false;
    bool isFullScreen = false;

    bool operator==(const WindowPlacement&) const = default;
};

/// What the desktop leaves for windows on one display, short of its panels.
using ScreenArea = PixelRect;

/// Where the window opens in this run.
struct WindowStart {
    WindowPlacement placement; ///< With no position, it is centred on `screen`.
    int screen = 0;
    /// The kept size does not suit this screen, and one that does stands in for this run only.
    bool isSizeStandIn = false;
};

constexpr PixelSize smallestWindow{568, 320};

/// The size of a first window on that screen: most of it, at the stage's shape.
PixelSize firstWindowSize(const ScreenArea& screen);

/// A kept place is kept while at least half of the title bar lies on one of the screens, and a kept size while it
/// fits the screen that shows the most of the title bar; otherwise the window opens in the middle of a screen, at a
/// size that suits that screen. With no screens known, the placement stands as it was kept.
WindowStart windowStart(const WindowPlacement& kept, std::span<const ScreenArea> screens);

} // namespace vantor
