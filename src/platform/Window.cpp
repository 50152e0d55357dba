#include "platform/Window.h"

#include "platform/GpuCanvas.h"
#include "platform/SoftwareCanvas.h"

#include <fmt/format.h>

namespace vantor {

namespace {

using Kind = InputEvent::Kind;

constexpr Uint32 fullScreenMode = SDL_WINDOW_FULLSCREEN_DESKTOP;
/// Milliseconds that the desktop may take to give back a window from full screen.
constexpr Uint64 returnTime = 2000;

SDL_Window* theWindow = nullptr;

/// Left to itself, SDL ends up with a driver that shows nothing, and the game would run unseen.
SdlSubsystem startVideo()
{
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    return SdlSubsystem(SDL_INIT_VIDEO);
}

/// What the desktop leaves for windows on each display, short of its panels.
std::vector<ScreenArea> screenAreas()
{
    std::vector<ScreenArea> areas;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect area{};
        if (SDL_GetDisplayUsableBounds(display, &area) != 0)
            SDL_GetDisplayBounds(display, &area);
        areas.push_back({area.x, area.y, area.w, area.h});
    }
    return areas;
}

/// F11, and Alt+Enter, as desktop games have it.
bool isFullScreenSwitch(const SDL_KeyboardEvent& event)
{
    return event.keysym.sym == SDLK_F11
        || ((event.keysym.mod & KMOD_ALT) && (event.keysym.sym == SDLK_RETURN || event.keysym.sym == SDLK_KP_ENTER));
}

/// Letters go by their place on the keyboard too, so that they work under a Russian layout.
Key keyOf(const SDL_Keysym& key)
{
    static const std::map<SDL_Keycode, Key> keys{{SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape},
        {SDLK_SPACE, Key::Space}, {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter},
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_i, Key::I}, {SDLK_c, Key::C}};
    constexpr SDL_Keycode lastAscii = 127;
    const bool isForeignLetter
        = key.sym > lastAscii && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
    const auto found = keys.find(isForeignLetter ? SDLK_a + (key.scancode - SDL_SCANCODE_A) : key.sym);
    return found == keys.end() ? Key::Other : found->second;
}

Key keyOf(const SDL_MouseButtonEvent& event)
{
    if (event.button == SDL_BUTTON_LEFT)
        return Key::MouseLeft;
    return event.button == SDL_BUTTON_RIGHT ? Key::MouseRight : Key::Other;
}

Kind pressOrRelease(Uint8 state)
{
    return state == SDL_PRESSED ? Kind::Pressed : Kind::Released;
}

void noteWindowEvent(const SDL_WindowEvent& event, WindowEvents& events)
{
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.event == SDL_WINDOWEVENT_FOCUS_LOST)
        events.hasFocus = event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
    else if (event.event == SDL_WINDOWEVENT_MINIMIZED || event.event == SDL_WINDOWEVENT_HIDDEN)
        events.isMinimised = true;
    else if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED
        || event.event == SDL_WINDOWEVENT_SHOWN)
        events.isMinimised = false;
}

/// Whether the software canvas can draw straight into the surface's pixels, as they are laid out as its own: 32 bits a
/// pixel with the colour in the same bytes, and rows with no gap, as an X server of depth 24 gives.
bool isDrawnInPlace(const SDL_Surface& surface)
{
    constexpr int bytesPerPixel = 4;
    return surface.format->format == SDL_PIXELFORMAT_XRGB8888 && surface.pitch == surface.w * bytesPerPixel
        && !SDL_MUSTLOCK(&surface);
}

} // namespace

struct Window::Parts {
    InputEvent pointerAt(int x, int y) const;
    void note(const SDL_Event& event, WindowEvents& events);
    void switchFullScreen();
    void noteNormalPlacement();
    PixelPoint framePosition() const;
    Uint32 flags() const { return SDL_GetWindowFlags(window.get()); }
    SDL_Surface* surface(bool mayResize);
    static int keepFrameOnResize(void* parts, SDL_Event* event);

    SdlSubsystem video = startVideo();
    SdlPointer<SDL_Window> window;
    std::unique_ptr<GpuCanvas> gpu;
    SoftwareCanvas software{{1, 1}};
    /// The window's surface is new since the last frame shown, and so is shown whole.
    bool isSurfaceNew = false;
    bool hasShown = false;
    bool isExposed = false;
    WindowPlacement normal;
    /// The player's own size, while one that suits this screen stands in for it and he has not changed that.
    std::optional<PixelSize> keptSize;
    PixelSize standInSize;
    /// What leaving full screen returns to.
    bool wasMaximised = false;
    /// Until then, the window leaving full screen may still report the screen's size: SDL counts it as a window
    /// again at once, before the desktop has given back its frame, size and place.
    Uint64 returningUntil = 0;
    bool isPutBack = false;
};

/// On a dense display the window's points are larger than its pixels.
InputEvent Window::Parts::pointerAt(int x, int y) const
{
    PixelSize points;
    SDL_GetWindowSize(window.get(), &points.width, &points.height);
    PixelSize pixels = points;
    if (gpu)
        pixels = gpu->size();
    const float density = float(pixels.width) / float(points.width);
    return {.kind = Kind::PointerMoved, .pixel = Vec2{float(x), float(y)} * density};
}

void Window::Parts::switchFullScreen()
{
    if (!(flags() & fullScreenMode)) {
        wasMaximised = flags() & SDL_WINDOW_MAXIMIZED;
        SDL_SetWindowFullscreen(window.get(), fullScreenMode);
        return;
    }
    SDL_SetWindowFullscreen(window.get(), 0);
    if (wasMaximised)
        SDL_MaximizeWindow(window.get());
    returningUntil = SDL_GetTicks64() + returnTime;
    isPutBack = false;
}

/// Where the desktop has put the window's frame, which is where a new window or a move puts it.
PixelPoint Window::Parts::framePosition() const
{
    PixelPoint position;
    SDL_GetWindowPosition(window.get(), &position.x, &position.y);
    int top = 0;
    int left = 0;
    SDL_GetWindowBordersSize(window.get(), &top, &left, nullptr, nullptr);
    return {position.x - left, position.y - top};
}

/// Maximised or full screen, the window's own size and place are the ones it had before.
void Window::Parts::noteNormalPlacement()
{
    if (flags() & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED))
        return;
    PixelSize size;
    SDL_GetWindowSize(window.get(), &size.width, &size.height);
    const PixelPoint position = framePosition();
    if (SDL_GetTicks64() < returningUntil && normal.position && (size != normal.size || position != normal.position)) {
        // Some desktops give the window back by the corner of its inside, a frame's width from where it was.
        if (size == normal.size && !isPutBack)
            SDL_SetWindowPosition(window.get(), normal.position->x, normal.position->y);
        isPutBack = isPutBack || size == normal.size;
        return;
    }
    returningUntil = 0;
    normal.size = size;
    normal.position = position;
    if (normal.size != standInSize)
        keptSize.reset();
}

/// The window's surface, with the software canvas drawing in it where it can. A surface that SDL has made anew, after a
/// change of size, is marked as seen; the canvas takes it at the size it has, but only where `mayResize`, since the
/// frame at hand was drawn at the old size and showing it in the new surface would show nothing of either.
SDL_Surface* Window::Parts::surface(bool mayResize)
{
    SDL_Surface* surface = SDL_GetWindowSurface(window.get());
    if (!surface || surface->userdata != this) {
        // SDL has freed the pixels of the one before, which `keepFrameOnResize` took the frame out of; had it not,
        // what the canvas drew is lost, and drawn again whole.
        if (software.isLent())
            software.forgetPixels();
        if (!surface)
            return nullptr;
        surface->userdata = this;
        isSurfaceNew = true;
    }
    const PixelSize size{surface->w, surface->h};
    if (size != software.size() && !mayResize)
        return surface;
    if (!isDrawnInPlace(*surface))
        software.resize(size);
    else if (!software.drawsIn(surface->pixels))
        software.drawIn(size, static_cast<std::uint32_t*>(surface->pixels));
    return surface;
}

/// SDL makes the window's surface anew once its size has changed, and frees the old pixels as it does, which may hold
/// the canvas's frame: they are still there when it tells of the change.
int Window::Parts::keepFrameOnResize(void* parts, SDL_Event* event)
{
    auto& self = *static_cast<Parts*>(parts);
    if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED
        && event->window.windowID == SDL_GetWindowID(self.window.get()))
        self.software.keepOwnPixels();
    return 0;
}

/// SDL reports touches as the left mouse button by itself.
void Window::Parts::note(const SDL_Event& event, WindowEvents& events)
{
    switch (event.type) {
    case SDL_MOUSEMOTION:
        events.input.push_back(pointerAt(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        events.input.push_back(pointerAt(event.button.x, event.button.y));
        events.input.push_back({pressOrRelease(event.button.state), keyOf(event.button)});
        break;
    case SDL_MOUSEWHEEL:
        events.input.push_back({.kind = Kind::Wheel, .wheel = event.wheel.preciseY});
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (isFullScreenSwitch(event.key)) {
            if (event.type == SDL_KEYDOWN && !event.key.repeat)
                switchFullScreen();
        } else if (const Key key = keyOf(event.key.keysym); !event.key.repeat || key == Key::Backspace)
            events.input.push_back({pressOrRelease(event.key.state), key});
        break;
    case SDL_TEXTINPUT:
        events.input.push_back({.kind = Kind::Text, .text = event.text.text});
        break;
    case SDL_WINDOWEVENT:
        // What the desktop showed over the window is gone, or its surface is new, and a canvas that shows only its
        // changes must show all.
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            isExposed = true;
        noteWindowEvent(event.window, events);
        break;
    case SDL_RENDER_DEVICE_RESET:
        if (gpu)
            gpu->dropTextures();
        break;
    case SDL_QUIT:
        events.wantsToQuit = true;
        break;
    default:
        break;
    }
}

Window::Window(const std::string& title, WindowPlacement placement)
    : parts(std::make_unique<Parts>())
{
    if (!parts->video.isRunning)
        throw std::runtime_error("There is no display to open a window on.");

    const WindowStart start = windowStart(placement, screenAreas());
    if (start.isSizeStandIn && placement.size != PixelSize{})
        parts->keptSize = placement.size;
    parts->standInSize = start.placement.size;
    placement = start.placement;
    const int centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(start.screen));
    const PixelPoint position = placement.position.value_or(PixelPoint{centred, centred});
    const Uint32 state
        = (placement.isMaximised ? SDL_WINDOW_MAXIMIZED : 0) | (placement.isFullScreen ? fullScreenMode : 0);
    const auto create = [&](Uint32 flags) {
        parts->window.reset(SDL_CreateWindow(title.c_str(), position.x, position.y, placement.size.width,
            placement.size.height, flags | state | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN));
        return parts->window.get();
    };
    if (create(SDL_WINDOW_ALLOW_HIGHDPI))
        parts->gpu = GpuCanvas::open(parts->window.get());
    if (!parts->gpu) {
        // Or SDL would pass our pixels through the very OpenGL that we have just turned down.
        if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (!create(0))
            throw std::runtime_error(fmt::format("The window cannot be opened: {}", SDL_GetError()));
    }
    theWindow = parts->window.get();
    if (!parts->gpu)
        SDL_AddEventWatch(Parts::keepFrameOnResize, parts.get());
    SDL_SetWindowMinimumSize(theWindow, smallestWindow.width, smallestWindow.height);
    SDL_ShowWindow(theWindow);
    parts->normal = placement;
    parts->wasMaximised = placement.isMaximised;
    parts->noteNormalPlacement();
}

Window::~Window()
{
    SDL_DelEventWatch(Parts::keepFrameOnResize, parts.get());
    theWindow = nullptr;
}

WindowEvents Window::poll()
{
    WindowEvents events;
    for (SDL_Event event; SDL_PollEvent(&event);)
        parts->note(event, events);
    // A still picture is not drawn again, so the window shows again what it last drew.
    if (!parts->gpu && parts->isExposed && parts->hasShown)
        present();
    parts->noteNormalPlacement();
    return events;
}

WindowPlacement Window::placement() const
{
    WindowPlacement now = parts->normal;
    now.size = parts->keptSize.value_or(now.size);
    now.isFullScreen = parts->flags() & SDL_WINDOW_FULLSCREEN;
    now.isMaximised = now.isFullScreen ? parts->wasMaximised : bool(parts->flags() & SDL_WINDOW_MAXIMIZED);
    return now;
}

Canvas& Window::canvas()
{
    if (parts->gpu)
        return *parts->gpu;
    parts->surface(true);
    return parts->software;
}

/// Where the canvas draws in the surface itself, the surface holds the frame already, and SDL is only told which parts
/// of it changed: it has sent them to the display when it returns (X's shared memory is read before it syncs), so the
/// next frame may be drawn over them at once.
void Window::present()
{
    if (parts->gpu)
        return parts->gpu->present();

    SoftwareCanvas& software = parts->software;
    SDL_Surface* surface = parts->surface(false);
    if (!surface || software.size() != PixelSize{surface->w, surface->h})
        return;
    const Picture& frame = software.picture();
    const bool isInPlace = software.drawsIn(surface->pixels);
    std::vector<PixelRect> changes = software.takeChanges();
    if (parts->isSurfaceNew || parts->isExposed)
        changes = {frame.area()};
    parts->isSurfaceNew = false;
    parts->isExposed = false;
    parts->hasShown = true;
    std::vector<SDL_Rect> areas;
    for (const PixelRect& area : changes) {
        if (!isInPlace) {
            SDL_ConvertPixels(area.width, area.height, SDL_PIXELFORMAT_XRGB8888,
                &frame.pixels[area.y * frame.size.width + area.x], frame.pitch(), surface->format->format,
                static_cast<Uint8*>(surface->pixels) + area.y * surface->pitch
                    + area.x * surface->format->BytesPerPixel,
                surface->pitch);
        }
        areas.push_back({area.x, area.y, area.width, area.height});
    }
    if (!areas.empty())
        SDL_UpdateWindowSurfaceRects(parts->window.get(), areas.data(), static_cast<int>(areas.size()));
}

SDL_Window* openWindow()
{
    return theWindow;
}

} // namespace vantor
