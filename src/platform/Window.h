#pragma once

#include "platform/Canvas.h"
#include "platform/InputEvent.h"
#include "platform/WindowPlace.h"

namespace vantor {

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
    /// no longer have gives way to one that suits the screen (`windowStart`), for this run only.
    Window(const std::string& title, WindowPlacement placement);
    ~Window();

    WindowEvents poll();
    /// As large as the window is now, in real pixels.
    Canvas& canvas();
    /// Shows what was drawn. It may or may not wait for the display, so the caller keeps its own pace.
    void present();
    /// As it stands now, with the size and place that it takes again when it is neither maximised nor full screen, and
    /// while full screen, whether it is maximised when it leaves it. The player's own size until he resizes a window
    /// that opened at a stand-in size.
    WindowPlacement placement() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

} // namespace vantor
