// The game booting in a window on a virtual display of its own, as on a player's desktop.

#include "platform/Window.h"
#include "support/PilotTest.h"
#include "support/VirtualDisplay.h"

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace vantor {
namespace {

/// The display and the game's window, open before the game starts.
class DesktopWindow {
protected:
    DesktopWindow()
    {
        if (display.name.empty())
            return;
        setenv("DISPLAY", display.name.c_str(), 1);
        // With no session bus, SDL's would start one on the virtual display.
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 0);
        // Drawn in software, as on a display with no card, whatever another test in this program asked for.
        const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
        const std::optional<std::string> renderer = asked ? std::optional<std::string>(asked) : std::nullopt;
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        window.emplace("Vantor", WindowPlacement{.size = {800, 450}});
        if (renderer)
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, renderer->c_str());
        // As SDL leaves it for a desktop that allows it (SDL_VIDEO_ALLOW_SCREENSAVER), before the game boots.
        SDL_EnableScreenSaver();
    }

    VirtualDisplay display;
    std::optional<Window> window;
};

class DesktopBoot : protected DesktopWindow, public PilotTest {
protected:
    void SetUp() override { ASSERT_TRUE(window) << "Xvfb did not start"; }
};

/// SDL holds the screen saver off by itself only where the desktop does not allow it (SDL_VIDEO_ALLOW_SCREENSAVER):
/// the game holds it off once it has booted either way, since a player may read or think for minutes between presses.
TEST_F(DesktopBoot, HoldsTheScreenSaverOff)
{
    pilot.waitForScene("main_menu");
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
}

} // namespace
} // namespace vantor
