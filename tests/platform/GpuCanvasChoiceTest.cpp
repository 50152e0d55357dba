// Whether the window tries OpenGL at all, which costs a software OpenGL a tenth of a second and some fifty megabytes
// before it is turned down, and keeps a player with a card from it when it is not tried.

#include "platform/GpuCanvas.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace vantor {
namespace {

enum Outcome { notTried, tried, noWindow };

/// Whether opening the canvas starts OpenGL with LIBGL_ALWAYS_SOFTWARE so, on a display that the canvas cannot look
/// into, as on a desktop that is not X11, where nothing else rules OpenGL out. In a process of its own, which takes
/// the setting, the display and OpenGL's driver with it.
Outcome openingWith(const std::optional<std::string>& software)
{
    const pid_t child = fork();
    if (child == 0) {
        if (software)
            setenv("LIBGL_ALWAYS_SOFTWARE", software->c_str(), 1);
        else
            unsetenv("LIBGL_ALWAYS_SOFTWARE");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        SDL_Window* window
            = SDL_Init(SDL_INIT_VIDEO) == 0 ? SDL_CreateWindow("Vantor", 0, 0, 64, 64, SDL_WINDOW_HIDDEN) : nullptr;
        if (!window)
            _exit(noWindow);
        (void)GpuCanvas::open(window);
        _exit((SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL) != 0 ? tried : notTried);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return noWindow;
    return static_cast<Outcome>(WEXITSTATUS(status));
}

/// Only a player's ask for software OpenGL spares the window from trying it: "0" and "false" ask for none.
TEST(GpuCanvasChoice, OpenGLIsNotTriedOnlyWhenThePlayerAsksForSoftware)
{
    const struct {
        std::optional<std::string> software;
        Outcome wanted;
    } cases[] = {{std::nullopt, tried}, {"0", tried}, {"false", tried}, {"1", notTried}, {"true", notTried}};
    for (const auto& [software, wanted] : cases)
        EXPECT_EQ(openingWith(software), wanted) << software.value_or("unset");
}

/// A renderer asked for by name that cannot blend our premultiplied pictures, as SDL's own software one cannot, would
/// draw every translucent sprite wrong: the canvas turns it down, and the window draws in software as without a card.
TEST(GpuCanvasChoice, ARendererThatCannotBlendPremultipliedPicturesIsTurnedDown)
{
    const pid_t child = fork();
    if (child == 0) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_Window* window
            = SDL_Init(SDL_INIT_VIDEO) == 0 ? SDL_CreateWindow("Vantor", 0, 0, 64, 64, SDL_WINDOW_HIDDEN) : nullptr;
        if (!window)
            _exit(noWindow);
        _exit(GpuCanvas::open(window) ? tried : notTried);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), notTried) << "tried is a canvas made, noWindow no window";
}

} // namespace
} // namespace vantor
