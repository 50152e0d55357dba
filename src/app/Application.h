#pragma once

#include "engine/Runtime.h"
#include "platform/Window.h"

#include <chrono>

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

    Window window;
    Runtime runtime;
    Clock::time_point nextStep = Clock::now();
    bool isMinimised = false;
};

} // namespace vantor
