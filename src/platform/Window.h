#pragma once

#include "platform/Canvas.h"
#include "platform/InputEvent.h"

#include <optional>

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

/// What has happened to the window since it was last asked.
struct WindowEvents {
    std::vector<InputEvent> input;
    std::optional<bool> hasFocus;
    std::optional<bool> isMinimised; ///< Or hidden, as on another desktop: either way, nothing of it is seen.
    bool wantsToQuit = false; ///< The close button, SIGINT or SIGTERM.
};

/// The game's one window. It draws on the graphics card when there is one, and in software otherwise.
class Window {
public:
    /// Throws a runtime_error, in words for the player, when there is no display. A size or a place that the screens
    /// no longer have gives way to one that suits the screen.
    Window(const std::string& title, WindowPlacement placement);
    ~Window();

    WindowEvents poll();
    /// As large as the window is now, in real pixels.
    Canvas& canvas();
    /// Shows what was drawn. It may or may not wait for the display, so the caller keeps its own pace.
    void present();
    /// As it stands now, with the size and place that it takes again when it is neither maximised nor full screen.
    WindowPlacement placement() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

} // namespace vantor
