#pragma once

#include "engine/Runtime.h"
#include "platform/Window.h"

#include <chrono>
#include <optional>

namespace vantor {

/// The game in its window, paced by the real clock.
class Application {
public:
    explicit Application(std::string_view firstScene);

    /// Until the player quits.
    void run();

private:
    using Clock = std::chrono::steady_clock;

    /// False when it is time to quit.
    bool takeEvents();
    void stepDueFrames();
    bool needsPicture();
    void drawPicture();
    void keepSteadyPlacement();

    // The window's place is a preference, which the runtime reads; the window goes first at the end, so that
    // nothing that the runtime ends finds it half closed.
    Runtime runtime;
    Window window;
    Clock::time_point nextStep = Clock::now();
    bool isMinimised = false;
    /// Until the desktop says otherwise: without a window manager, no window is ever told that it has the focus.
    bool hasFocus = true;
    int loopsUnshown = 0;
    /// The size of the window in which a still picture was drawn last.
    std::optional<PixelSize> stillShown;
    /// The picture shown is a stand-in for one whose pages are being read.
    bool isStoodIn = false;
    /// The window's placement as the preferences hold it, and as it has stood since `seenSince`.
    WindowPlacement kept;
    WindowPlacement seen;
    Clock::time_point seenSince = Clock::now();
};

} // namespace vantor
