/*
 * Answers questions about the machine and its screen, through SDL and, for the network, the
 * system's list of interfaces. Nothing is kept between calls: those that need the window ask
 * `openWindow` each time, and fall back to an empty list, a default or no action when there is
 * none. `display` picks the screen that the others ask about.
 */
#include "platform/Device.h"

#include "platform/Log.h"
#include "platform/Sdl.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace vantor::device {

namespace {

/// Smaller than this, the text is too small to read.
constexpr PixelSize smallestResolution{800, 450};

int display()
{
    // SDL answers with a negative number on failure, which becomes the first display.
    return std::max(0, SDL_GetWindowDisplayIndex(openWindow()));
}

bool isWebAddress(std::string_view address)
{
    // Spaces, control characters and bytes beyond ASCII fail here whether `char` is signed or not,
    // so other letters must come percent-encoded.
    const auto isPrintable = [](char letter) { return letter > ' ' && letter <= '~'; };
    return (address.starts_with("http://") || address.starts_with("https://"))
        && std::ranges::all_of(address, isPrintable);
}

} // namespace

std::string language()
{
    // SDL hands over the whole list as one allocation, so a single `SDL_free` releases it. A null
    // language ends the list, hence the check on the first entry.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    const std::string code = locales && locales->language ? locales->language : "";
    const bool isLanguage = std::ranges::all_of(code, [](char letter) { return letter >= 'a' && letter <= 'z'; });
    return isLanguage ? code : "";
}

std::string applicationVersion()
{
    return VANTOR_VERSION;
}

std::vector<PixelSize> resolutions()
{
    std::vector<PixelSize> sizes;
    const int modeCount = openWindow() ? SDL_GetNumDisplayModes(display()) : 0;
    // SDL lists the largest first, and each size once for every refresh rate.
    for (int i = modeCount - 1; i >= 0; --i) {
        // Zeroed, so that a mode SDL does not fill in counts as 0 by 0 and is dropped as too
        // small.
        SDL_DisplayMode mode{};
        SDL_GetDisplayMode(display(), i, &mode);
        const PixelSize size{mode.w, mode.h};
        const bool isUsable = size.width >= smallestResolution.width && size.height >= smallestResolution.height;
        if (isUsable && std::ranges::find(sizes, size) == sizes.end())
            sizes.push_back(size);
    }
    return sizes;
}

void setResolution(PixelSize size, bool isWindowed)
{
    SDL_Window* window = openWindow();
    if (!window)
        return;
    // The picture scales to any screen, so full screen leaves the display's mode alone.
    SDL_SetWindowFullscreen(window, isWindowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Full screen ends here and ignores `size`. A size of zero or less still switches to a window,
    // but leaves its measures alone.
    SDL_Rect screen{};
    if (!isWindowed || size.width <= 0 || size.height <= 0 || SDL_GetDisplayBounds(display(), &screen) != 0)
        return;
    const int centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display()));
    SDL_SetWindowSize(window, std::min(size.width, screen.w), std::min(size.height, screen.h));
    SDL_SetWindowPosition(window, centred, centred);
}

bool isHandheld()
{
    const std::string_view system = SDL_GetPlatform();
    return system == "Android" || system == "iOS";
}

Orientation orientation()
{
    // Only the flipped landscape maps to the right; an unknown orientation, or no window, counts
    // as `LandscapeLeft`.
    switch (openWindow() ? SDL_GetDisplayOrientation(display()) : SDL_ORIENTATION_UNKNOWN) {
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED:
        return Orientation::LandscapeRight;
    case SDL_ORIENTATION_PORTRAIT:
    case SDL_ORIENTATION_PORTRAIT_FLIPPED:
        return Orientation::Portrait;
    default:
        return Orientation::LandscapeLeft;
    }
}

void keepScreenAwake()
{
    if (openWindow())
        SDL_DisableScreenSaver();
}

void showSystemCursor(bool isShown)
{
    if (openWindow())
        SDL_ShowCursor(isShown ? SDL_ENABLE : SDL_DISABLE);
}

void vibrate()
{
    // A desktop has nothing to shake.
}

bool isNetworkReachable()
{
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return false;
    // Frees the list on either return below.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);
    for (const ifaddrs* each = first; each; each = each->ifa_next) {
        // Loopback is left out because it runs even on a machine with no connection. A match means
        // that some interface is up, not that a host answers.
        if ((each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK))
            return true;
    }
    return false;
}

bool openWebAddress(const std::string& address)
{
    // Checked before the window is, so a refused address is logged even when none is open.
    if (!isWebAddress(address)) {
        logWarning("\"{}\" is not a web address", address);
        return false;
    }
    // SDL hands the address to the desktop as one argument, with no shell between.
    return openWindow() && SDL_OpenURL(address.c_str()) == 0;
}

} // namespace vantor::device
