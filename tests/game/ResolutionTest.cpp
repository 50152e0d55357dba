// The stored resolution put back on a window of the virtual display, whose one mode is 1280 x 720.

#include "core/saves/SettingsManager.h"
#include "engine/Runtime.h"
#include "platform/Sdl.h"
#include "platform/Window.h"
#include "support/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vantor {
namespace {

/// The stored size goes back on the window when the screen offers it, else the largest the screen offers, in the
/// stored window mode.
TEST(Resolution, TheStoredOneOrElseTheLargestOfferedIsPutBack)
{
    const VirtualDisplay display;
    ASSERT_FALSE(display.name.empty()) << "Xvfb did not start";
    setenv("DISPLAY", display.name.c_str(), 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 0);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    const SdlSubsystem video(SDL_INIT_VIDEO);
    ASSERT_TRUE(video.isRunning) << SDL_GetError();
    const TemporaryFolder folder;
    const Runtime runtime(RuntimeOptions{.dataFolder = dataFolder(), .userFolder = folder.path(), .components = {}});
    SettingsManager& settings = SettingsManager::getI();

    const struct {
        const char* width;
        const char* height;
        bool isWindowed;
    } stored[] = {
        {"1280", "720", true},
        {"999", "555", true},
        {"1280", "555", true},
        {"", "", true},
        {"1280", "720", false},
    };
    for (const auto& [width, height, isWindowed] : stored) {
        SCOPED_TRACE(testing::Message() << width << " x " << height << ", windowed " << isWindowed);
        Window window("Vantor", WindowPlacement{.size = {800, 450}});
        (void)window.poll();
        settings.setResolutionWidth(width);
        settings.setResolutionHeight(height);
        settings.setIsWindowed(isWindowed);
        settings.resetResolution();
        (void)window.poll();
        EXPECT_EQ(window.placement().isFullScreen, !isWindowed);
        if (isWindowed) {
            PixelSize now;
            SDL_GetWindowSize(openWindow(), &now.width, &now.height);
            EXPECT_EQ(now, (PixelSize{1280, 720}));
        }
    }
}

} // namespace
} // namespace vantor
