// The window on a virtual display of its own, told what the desktop tells it, as SDL's events.

#include "platform/Window.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Sdl.h"
#include "platform/SoftwareCanvas.h"
#include "support/VirtualDisplay.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdlib>
#include <cstring>

namespace vantor {
namespace {

using Kind = InputEvent::Kind;

const VirtualDisplay& display()
{
    static const VirtualDisplay server; // Ends with the program.
    return server;
}

SDL_Event keyEvent(SDL_Keycode sym, bool isDown = true, Uint16 modifiers = KMOD_NONE, bool isRepeat = false,
    SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN)
{
    SDL_Event event{};
    event.type = isDown ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = isDown ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = isRepeat ? 1 : 0;
    event.key.keysym = {.scancode = scancode, .sym = sym, .mod = modifiers};
    return event;
}

SDL_Event windowEvent(SDL_WindowEventID what)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(what);
    return event;
}

class WindowTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_FALSE(display().name.empty()) << "Xvfb did not start";
        setenv("DISPLAY", display().name.c_str(), 1);
        // With no session bus, SDL's would start one on the virtual display, and keep what it read from it past its
        // end.
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 0);
        // Kept to the end, as the game's video is, while windows come and go.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        static const SdlSubsystem& video = *new SdlSubsystem(SDL_INIT_VIDEO);
        ASSERT_TRUE(video.isRunning) << SDL_GetError();
    }

    void SetUp() override
    {
        window.emplace("Vantor", WindowPlacement{.size = {800, 450}});
        (void)window->poll(); // What the display said of its opening.
    }

    /// What the window makes of these events, and of nothing else.
    WindowEvents after(std::vector<SDL_Event> events)
    {
        for (SDL_Event& event : events)
            SDL_PushEvent(&event);
        return window->poll();
    }

    /// The keys that reach the game from these events, each as "+" for a press or "-" for a release and its number.
    std::string keysAfter(std::vector<SDL_Event> events)
    {
        std::string keys;
        for (const InputEvent& input : after(std::move(events)).input) {
            if (input.kind == Kind::Pressed || input.kind == Kind::Released)
                keys += fmt::format("{}{} ", input.kind == Kind::Pressed ? '+' : '-', static_cast<int>(input.key));
        }
        return keys;
    }

    bool isFullScreen() const { return window->placement().isFullScreen; }

    std::optional<Window> window;
};

std::string pressed(Key key)
{
    return fmt::format("+{} ", static_cast<int>(key));
}

/// Letters go by their place on the keyboard when the layout gives them another letter, as Russian does.
TEST_F(WindowTest, KeysReachTheGameAsTheKeysItKnows)
{
    constexpr SDL_Keycode cyrillicEs = 0x441;
    const struct {
        SDL_Keycode sym;
        SDL_Scancode scancode;
        Key key;
    } keys[] = {
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, Key::Escape},
        {SDLK_AC_BACK, SDL_SCANCODE_AC_BACK, Key::Escape},
        {SDLK_SPACE, SDL_SCANCODE_SPACE, Key::Space},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, Key::Enter},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, Key::Enter},
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, Key::Backspace},
        {SDLK_i, SDL_SCANCODE_I, Key::I},
        {SDLK_c, SDL_SCANCODE_C, Key::C},
        {SDLK_x, SDL_SCANCODE_X, Key::Other},
        {cyrillicEs, SDL_SCANCODE_C, Key::C},
        {cyrillicEs, SDL_SCANCODE_1, Key::Other},
        {SDLK_F11 + 1, SDL_SCANCODE_F12, Key::Other},
    };
    for (const auto& [sym, scancode, key] : keys) {
        const std::string number = std::to_string(static_cast<int>(key));
        EXPECT_EQ(keysAfter({keyEvent(sym, true, KMOD_NONE, false, scancode),
                      keyEvent(sym, false, KMOD_NONE, false, scancode)}),
            "+" + number + " -" + number + " ")
            << sym;
    }
}

/// A key held down repeats for the text in a field, which only Backspace edits, and for nothing else.
TEST_F(WindowTest, OnlyBackspaceRepeatsWhileHeldDown)
{
    EXPECT_EQ(
        keysAfter({keyEvent(SDLK_SPACE, true, KMOD_NONE, true), keyEvent(SDLK_RETURN, true, KMOD_NONE, true)}), "");
    EXPECT_EQ(keysAfter({keyEvent(SDLK_BACKSPACE, true, KMOD_NONE, true)}), pressed(Key::Backspace));
}

/// F11 and Alt+Enter switch full screen once a press, however long held, and the game never sees them.
TEST_F(WindowTest, FullScreenSwitchesOncePerPressOfItsKeys)
{
    const struct {
        SDL_Keycode sym;
        Uint16 modifiers;
    } switches[] = {{SDLK_F11, KMOD_NONE}, {SDLK_RETURN, KMOD_LALT}, {SDLK_KP_ENTER, KMOD_RALT}};
    for (const auto& [sym, modifiers] : switches) {
        SCOPED_TRACE(sym);
        const bool wasFullScreen = isFullScreen();
        EXPECT_EQ(keysAfter({keyEvent(sym, true, modifiers)}), "");
        EXPECT_NE(isFullScreen(), wasFullScreen);
        for (int repeat = 1; repeat <= 2; ++repeat) {
            EXPECT_EQ(keysAfter({keyEvent(sym, true, modifiers, true)}), "");
            EXPECT_NE(isFullScreen(), wasFullScreen) << "held down, repeat " << repeat;
        }
        EXPECT_EQ(keysAfter({keyEvent(sym, false, modifiers)}), "");
        EXPECT_NE(isFullScreen(), wasFullScreen) << "let go";
    }

    const bool wasFullScreen = isFullScreen();
    EXPECT_EQ(keysAfter({keyEvent(SDLK_RETURN), keyEvent(SDLK_F11 + 1, true, KMOD_LALT)}),
        pressed(Key::Enter) + pressed(Key::Other));
    EXPECT_EQ(isFullScreen(), wasFullScreen) << "Enter alone, and Alt with another key";
}

TEST_F(WindowTest, ButtonsTheWheelAndTextReachTheGame)
{
    const auto button = [](Uint8 which, bool isDown) {
        SDL_Event event{};
        event.type = isDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button = {
            .type = event.type, .button = which, .state = Uint8(isDown ? SDL_PRESSED : SDL_RELEASED), .x = 30, .y = 40};
        return event;
    };
    EXPECT_EQ(keysAfter({button(SDL_BUTTON_LEFT, true), button(SDL_BUTTON_LEFT, false), button(SDL_BUTTON_RIGHT, true),
                  button(SDL_BUTTON_MIDDLE, true)}),
        fmt::format("+{0} -{0} +{1} +{2} ", static_cast<int>(Key::MouseLeft), static_cast<int>(Key::MouseRight),
            static_cast<int>(Key::Other)));

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 30;
    motion.motion.y = 40;
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = -1.5f;
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "ё");
    const std::vector<InputEvent> input = after({motion, wheel, text}).input;
    ASSERT_EQ(input.size(), 3u);
    EXPECT_EQ(input[0].kind, Kind::PointerMoved);
    EXPECT_EQ(input[0].pixel, (Vec2{30, 40})) << "a display of one pixel a point";
    EXPECT_EQ(input[1].kind, Kind::Wheel);
    EXPECT_EQ(input[1].wheel, -1.5f);
    EXPECT_EQ(input[2].kind, Kind::Text);
    EXPECT_EQ(input[2].text, "ё");
}

TEST_F(WindowTest, TellsFocusSightAndTheWishToQuit)
{
    const struct {
        SDL_WindowEventID what;
        std::optional<bool> hasFocus;
        std::optional<bool> isMinimised;
    } events[] = {
        {SDL_WINDOWEVENT_FOCUS_GAINED, true, {}},
        {SDL_WINDOWEVENT_FOCUS_LOST, false, {}},
        {SDL_WINDOWEVENT_MINIMIZED, {}, true},
        {SDL_WINDOWEVENT_HIDDEN, {}, true},
        {SDL_WINDOWEVENT_RESTORED, {}, false},
        {SDL_WINDOWEVENT_MAXIMIZED, {}, false},
        {SDL_WINDOWEVENT_SHOWN, {}, false},
        {SDL_WINDOWEVENT_MOVED, {}, {}},
    };
    for (const auto& [what, hasFocus, isMinimised] : events) {
        const WindowEvents told = after({windowEvent(what)});
        EXPECT_EQ(told.hasFocus, hasFocus) << int(what);
        EXPECT_EQ(told.isMinimised, isMinimised) << int(what);
        EXPECT_FALSE(told.wantsToQuit);
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(after({quit}).wantsToQuit);
}

/// The settings' size is the window's, within the screen; a size of nothing leaves it as it is.
TEST_F(WindowTest, TheDeviceSizesTheWindowWithinItsScreen)
{
    const struct {
        PixelSize asked;
        bool isWindowed;
        PixelSize size; ///< Of the window, when windowed.
    } changes[] = {
        {{1000, 500}, true, {1000, 500}},
        {{0, 600}, true, {1000, 500}},
        {{900, 0}, true, {1000, 500}},
        {{2000, 900}, true, {1280, 720}},
        {{1280, 719}, true, {1280, 719}},
        {{1000, 500}, false, {}},
        {{1000, 500}, true, {1000, 500}},
    };
    for (const auto& [asked, isWindowed, size] : changes) {
        SCOPED_TRACE(fmt::format("{} x {}, windowed {}", asked.width, asked.height, isWindowed));
        device::setResolution(asked, isWindowed);
        (void)window->poll();
        EXPECT_EQ(isFullScreen(), !isWindowed);
        PixelSize now;
        SDL_GetWindowSize(openWindow(), &now.width, &now.height);
        if (isWindowed) {
            EXPECT_EQ(now, size);
        }
    }
    EXPECT_EQ(device::resolutions(), (std::vector<PixelSize>{{1280, 720}})) << "the one mode of the virtual display";
}

/// What the display itself shows of the window in `area`, row by row, as the desktop would put it on the screen: all of
/// each pixel but the byte that the display leaves out.
std::vector<std::uint32_t> shownOnTheDisplay(PixelRect area)
{
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(openWindow(), &system) || system.subsystem != SDL_SYSWM_X11)
        return {};
    XImage* image = XGetImage(system.info.x11.display, system.info.x11.window, area.x, area.y,
        static_cast<unsigned>(area.width), static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
    if (!image)
        return {};
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x)
            pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xffffff);
    }
    XDestroyImage(image);
    return pixels;
}

std::uint32_t onTheDisplay(int x, int y)
{
    const std::vector<std::uint32_t> pixel = shownOnTheDisplay({x, y, 1, 1});
    return pixel.empty() ? 0 : pixel.front();
}

/// A frame drawn for the window's old size is not shown on its new one: the next frame, drawn at the new size, is.
TEST_F(WindowTest, AFrameOfTheOldSizeIsNotShownAfterAResize)
{
    Canvas& canvas = window->canvas();
    const PixelSize old = canvas.size();
    const auto drawRed = [&canvas] {
        canvas.beginFrame(Color{1, 0, 0, 1}, false);
        canvas.endFrame();
    };
    const auto shownCorner = [] {
        const SDL_Surface* surface = SDL_GetWindowSurface(openWindow());
        return *static_cast<const std::uint32_t*>(surface->pixels) & 0xffffff;
    };
    drawRed();
    window->present();
    ASSERT_EQ(shownCorner(), 0xff0000u);

    // The desktop's word of the new size asks for the picture again, which the old frame cannot give.
    SDL_SetWindowSize(openWindow(), old.width + 200, old.height + 150);
    (void)window->poll();
    window->present();
    EXPECT_NE(shownCorner(), 0xff0000u) << "the new surface shows nothing of the old frame";
    ASSERT_EQ(window->canvas().size(), (PixelSize{old.width + 200, old.height + 150}));
    drawRed();
    window->present();
    EXPECT_EQ(shownCorner(), 0xff0000u);
}

/// A still picture is not drawn again, so when the desktop uncovers the window, the window shows its last frame again.
TEST_F(WindowTest, AnUncoveredWindowShowsItsLastFrameAgain)
{
    Canvas& canvas = window->canvas();
    canvas.beginFrame(Color{1, 0, 0, 1}, false);
    canvas.endFrame();
    window->present();
    ASSERT_EQ(onTheDisplay(0, 0), 0xff0000u);

    // What another window left there, on the display.
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(openWindow(), &system));
    Display* x = system.info.x11.display;
    const GC black = XCreateGC(x, system.info.x11.window, 0, nullptr);
    XSetForeground(x, black, 0);
    XFillRectangle(x, system.info.x11.window, black, 0, 0, 10, 10);
    XFreeGC(x, black);
    XSync(x, False);
    ASSERT_EQ(onTheDisplay(0, 0), 0u);

    SDL_Event moved{};
    moved.type = SDL_WINDOWEVENT;
    moved.window.windowID = SDL_GetWindowID(openWindow());
    moved.window.event = SDL_WINDOWEVENT_MOVED;
    (void)after({moved});
    EXPECT_EQ(onTheDisplay(0, 0), 0u) << "a move uncovers nothing";
    SDL_Event exposed = moved;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    (void)after({exposed});
    EXPECT_EQ(onTheDisplay(0, 0), 0xff0000u);
}

/// What a desktop's panels leave of the screen, for as long as it lives, on a virtual display that has no desktop.
class Panels {
public:
    explicit Panels(PixelRect left)
    {
        EXPECT_EQ(std::system(fmt::format("xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA '{}, {}, {}, {}'",
                      left.x, left.y, left.width, left.height)
                                  .c_str()),
            0);
    }
    ~Panels() { (void)std::system("xprop -root -remove _NET_WORKAREA"); }
    Panels(const Panels&) = delete;
    Panels& operator=(const Panels&) = delete;
};

/// A kept size taller than the panels leave gives way, for this run, to one that suits the screen, and is kept still.
TEST_F(WindowTest, AKeptSizeTallerThanWhatThePanelsLeaveGivesWayForThisRun)
{
    window.reset();
    const Panels panels({0, 0, 1280, 600});
    for (const auto& [kept, isShown] : {std::pair{PixelSize{1000, 600}, true}, {PixelSize{1000, 601}, false}}) {
        SCOPED_TRACE(kept.height);
        window.emplace("Vantor", WindowPlacement{.size = kept});
        const PixelSize shown = window->canvas().size();
        EXPECT_EQ(shown == kept, isShown) << shown.width << " x " << shown.height;
        EXPECT_LE(shown.height, 600);
        EXPECT_EQ(window->placement().size, kept);
        window.reset();
    }
}

/// Where the player puts the window and the size he gives it are kept, through full screen and back.
TEST_F(WindowTest, ThePlaceAndSizeThePlayerGivesAreKeptThroughFullScreen)
{
    SDL_SetWindowSize(openWindow(), 900, 500);
    SDL_SetWindowPosition(openWindow(), 100, 80);
    (void)window->poll();
    const WindowPlacement given{.size = {900, 500}, .position = PixelPoint{100, 80}};
    EXPECT_EQ(window->placement(), given);

    EXPECT_EQ(keysAfter({keyEvent(SDLK_F11)}), "");
    (void)window->poll();
    WindowPlacement full = given;
    full.isFullScreen = true;
    EXPECT_EQ(window->placement(), full);
    PixelSize shown;
    SDL_GetWindowSize(openWindow(), &shown.width, &shown.height);
    EXPECT_EQ(shown, (PixelSize{1280, 720})) << "the whole screen";

    EXPECT_EQ(keysAfter({keyEvent(SDLK_F11)}), "");
    (void)window->poll();
    EXPECT_EQ(window->placement(), given);
}

/// A size that suits the screen stands in for the kept one only until the player gives the window a size of his own.
TEST_F(WindowTest, ThePlayersOwnSizeTakesThePlaceOfOneThatStoodIn)
{
    window.reset();
    const Panels panels({0, 0, 1280, 600});
    window.emplace("Vantor", WindowPlacement{.size = {1000, 601}});
    ASSERT_EQ(window->placement().size, (PixelSize{1000, 601}));
    (void)window->poll();
    EXPECT_EQ(window->placement().size, (PixelSize{1000, 601})) << "nothing changed yet";
    SDL_SetWindowSize(openWindow(), 700, 400);
    (void)window->poll();
    EXPECT_EQ(window->placement().size, (PixelSize{700, 400}));
}

/// A first window, with no size kept, opens at the size that suits the screen, and that is the size it keeps.
TEST_F(WindowTest, AFirstWindowKeepsTheSizeThatSuitsTheScreen)
{
    window.reset();
    window.emplace("Vantor", WindowPlacement{});
    const PixelSize suiting = firstWindowSize({0, 0, 1280, 720});
    EXPECT_EQ(window->canvas().size(), suiting);
    EXPECT_EQ(window->placement().size, suiting);
}

/// A web address reaches the desktop's opener whole, as its one argument, and the game hears that it was handed over;
/// anything else never reaches it.
TEST_F(WindowTest, HandsAWebAddressToTheDesktopAsItIs)
{
    const TemporaryFolder folder;
    const Path told = folder.path() / "told";
    const Path opener = folder.path() / "xdg-open";
    ASSERT_FALSE(replaceFile(opener,
        fmt::format("#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '{0}.part'\nmv '{0}.part' '{0}'\n", told.string())));
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const std::string path = std::getenv("PATH");
    setenv("PATH", fmt::format("{}:{}", folder.path().string(), path).c_str(), 1);
    const auto toldWithin = [&](int seconds) {
        for (int wait = 0; wait < seconds * 100 && !std::filesystem::exists(told); ++wait)
            SDL_Delay(10);
        return readFile(told).value_or("");
    };

    EXPECT_FALSE(device::openWebAddress("file:///etc/passwd"));
    const std::string address = "https://example.org/a b?c=d&e='f'";
    EXPECT_FALSE(device::openWebAddress(address)) << "a space is not part of a web address";
    const std::string sound = "https://example.org/a?c=d&e='f';g";
    EXPECT_TRUE(device::openWebAddress(sound));
    EXPECT_EQ(toldWithin(5), fmt::format("1|{}|", sound));
    setenv("PATH", path.c_str(), 1);
}

/// The desktop's pointer hides while the game draws its own, and comes back when asked; the screen saver stays off
/// while the game runs.
TEST_F(WindowTest, TheDesktopsPointerHidesAndShowsAndTheScreenStaysAwake)
{
    for (const bool isShown : {false, true, false, true}) {
        device::showSystemCursor(isShown);
        EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), isShown ? SDL_ENABLE : SDL_DISABLE) << isShown;
    }
    SDL_EnableScreenSaver();
    device::keepScreenAwake();
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
}

/// A software window sends the display each frame's changes: the whole first frame, then what was drawn again.
TEST_F(WindowTest, TheDisplayShowsEachFramesChanges)
{
    Canvas& canvas = window->canvas();
    const auto square = std::make_shared<const Picture>(PixelSize{1, 1}, 0xff00ff00);
    const auto frameWith = [&](std::optional<Vec2> green) {
        canvas.beginFrame(Color{1, 0, 0, 1}, false);
        if (green)
            canvas.draw(square, {square->area(), Affine::placing(*green, 0, {20, 20})});
        canvas.endFrame();
        window->present();
    };
    frameWith(std::nullopt);
    EXPECT_EQ(onTheDisplay(5, 5), 0xff0000u);
    EXPECT_EQ(onTheDisplay(300, 200), 0xff0000u);
    frameWith(Vec2{300, 200});
    EXPECT_EQ(onTheDisplay(310, 210), 0x00ff00u);
    EXPECT_EQ(onTheDisplay(5, 5), 0xff0000u);
    frameWith(std::nullopt);
    EXPECT_EQ(onTheDisplay(310, 210), 0xff0000u) << "where the square was";
}

/// A size of nothing, in either direction, leaves the window where the player put it as well as at his size.
TEST_F(WindowTest, ASizeOfNothingLeavesTheWindowInItsPlace)
{
    SDL_SetWindowSize(openWindow(), 900, 500);
    SDL_SetWindowPosition(openWindow(), 100, 80);
    (void)window->poll();
    const WindowPlacement given{.size = {900, 500}, .position = PixelPoint{100, 80}};
    ASSERT_EQ(window->placement(), given);
    for (const PixelSize asked : {PixelSize{0, 600}, PixelSize{700, 0}, PixelSize{-1, 600}}) {
        SCOPED_TRACE(fmt::format("{} x {}", asked.width, asked.height));
        device::setResolution(asked, true);
        (void)window->poll();
        EXPECT_EQ(window->placement(), given);
    }
}

/// A maximised window goes to full screen and comes back maximised, and through it all keeps the size and place that
/// the player gave it under the maximised one.
TEST_F(WindowTest, AMaximisedWindowComesBackMaximisedFromFullScreen)
{
    SDL_SetWindowSize(openWindow(), 900, 500);
    SDL_SetWindowPosition(openWindow(), 100, 80);
    (void)window->poll();
    const auto pollUntil = [this](const std::function<bool()>& isDone) {
        for (int i = 0; i < 50 && !isDone(); ++i) {
            SDL_Delay(10);
            (void)window->poll();
        }
        return isDone();
    };
    SDL_MaximizeWindow(openWindow());
    ASSERT_TRUE(pollUntil([this] { return window->placement().isMaximised; }));
    const WindowPlacement maximised{.size = {900, 500}, .position = PixelPoint{100, 80}, .isMaximised = true};
    EXPECT_EQ(window->placement(), maximised);

    EXPECT_EQ(keysAfter({keyEvent(SDLK_F11)}), "");
    ASSERT_TRUE(pollUntil([this] { return isFullScreen(); }));
    WindowPlacement full = maximised;
    full.isFullScreen = true;
    EXPECT_EQ(window->placement(), full);

    EXPECT_EQ(keysAfter({keyEvent(SDLK_F11)}), "");
    EXPECT_TRUE(pollUntil([this] { return !isFullScreen() && window->placement().isMaximised; }));
    EXPECT_EQ(window->placement(), maximised);
}

/// A desktop that gives the window back from full screen at its size but elsewhere, as some do by a frame's width, sees
/// it put back once: not again if it insists, and not while the size is still another.
TEST_F(WindowTest, AWindowGivenBackElsewhereFromFullScreenIsPutBackOnceAtItsOwnSize)
{
    SDL_SetWindowSize(openWindow(), 900, 500);
    SDL_SetWindowPosition(openWindow(), 100, 80);
    (void)window->poll();
    const auto position = [] {
        PixelPoint at;
        SDL_GetWindowPosition(openWindow(), &at.x, &at.y);
        return at;
    };
    // The desktop's part: as the window leaves full screen, it puts it elsewhere at this size.
    struct GivenBack {
        PixelSize size;
        PixelPoint place;
        bool isDone;
    } desktop{};
    const SDL_EventFilter giveBack = [](void* data, SDL_Event* event) {
        auto& back = *static_cast<GivenBack*>(data);
        if (event->type != SDL_WINDOWEVENT || back.isDone || (SDL_GetWindowFlags(openWindow()) & SDL_WINDOW_FULLSCREEN))
            return 0;
        back.isDone = true;
        SDL_SetWindowSize(openWindow(), back.size.width, back.size.height);
        SDL_SetWindowPosition(openWindow(), back.place.x, back.place.y);
        return 0;
    };
    const PixelPoint elsewhere{106, 104};
    const auto leaveFullScreenTo = [&](PixelSize size) {
        EXPECT_EQ(keysAfter({keyEvent(SDLK_F11)}), "");
        ASSERT_TRUE(isFullScreen());
        desktop = {size, elsewhere, false};
        SDL_AddEventWatch(giveBack, &desktop);
        EXPECT_EQ(keysAfter({keyEvent(SDLK_F11)}), "");
        SDL_DelEventWatch(giveBack, &desktop);
        ASSERT_TRUE(desktop.isDone);
        ASSERT_FALSE(isFullScreen());
    };

    leaveFullScreenTo({904, 500});
    for (int poll = 0; poll < 3; ++poll) {
        EXPECT_EQ(position(), elsewhere) << "another size, poll " << poll;
        (void)window->poll();
    }
    EXPECT_EQ(window->placement().position, (PixelPoint{100, 80})) << "the player's place is still the one kept";
    SDL_SetWindowSize(openWindow(), 900, 500);
    SDL_SetWindowPosition(openWindow(), 100, 80);
    (void)window->poll();

    leaveFullScreenTo({900, 500});
    EXPECT_EQ(position(), (PixelPoint{100, 80})) << "put back";
    SDL_SetWindowPosition(openWindow(), elsewhere.x, elsewhere.y);
    for (int poll = 0; poll < 3; ++poll) {
        (void)window->poll();
        EXPECT_EQ(position(), elsewhere) << "the desktop insists, poll " << poll;
    }
}

/// The window's software canvas draws its frames straight into the window's own pixels, each over the last, and the
/// display shows each as the same frame drawn whole: at two sizes, after a change of size and back with no frame
/// between (a still picture, shown again as it was), and after one that SDL does not tell of, which the canvas then
/// draws whole. Once a frame is shown,
/// the window's pixels may be drawn over at once: the display has what was sent.
TEST_F(WindowTest, TheDisplayShowsTheFrameDrawnInTheWindowsOwnPixels)
{
    Picture patterned({48, 40});
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 48; ++x)
            patterned.at(x, y)
                = 0xff000000 | static_cast<std::uint32_t>(x * 5) << 16 | static_cast<std::uint32_t>(y * 6);
    }
    const auto still = std::make_shared<const Picture>(patterned);
    const auto sheet = std::make_shared<const Picture>(PixelSize{8, 8}, 0x80604020);
    SoftwareCanvas whole({1, 1});
    int number = 0;
    const auto draw = [&number, &still, &sheet](Canvas& canvas) {
        const float moved = 1.37f * static_cast<float>(number);
        canvas.beginFrame(Color{0.2f, 0.3f, 0.4f, 1}, false);
        canvas.draw(still, {still->area(), Affine::placing({100.5f, 60}, 0, {96, 80})});
        canvas.draw(still, {still->area(), Affine::placing({300 + moved, 200}, 0, {48, 40})});
        canvas.draw(
            sheet, {sheet->area(), Affine::placing({40 + moved, 20 + moved}, 0, {300, 200}), Color{}.withAlpha(0.6f)});
        canvas.endFrame();
    };
    const auto shownIsWhole = [&] {
        const PixelSize size = whole.size();
        std::vector<std::uint32_t> drawn;
        for (const std::uint32_t pixel : whole.picture().pixels)
            drawn.push_back(pixel & 0xffffff);
        return shownOnTheDisplay({0, 0, size.width, size.height}) == drawn;
    };
    const auto frames = [&](int count) {
        for (int frame = 0; frame < count; ++frame, ++number) {
            SCOPED_TRACE(fmt::format("frame {}", number));
            Canvas& canvas = window->canvas();
            auto& software = dynamic_cast<SoftwareCanvas&>(canvas);
            draw(canvas);
            window->present();
            ASSERT_TRUE(software.drawsIn(SDL_GetWindowSurface(openWindow())->pixels)) << "in the window's pixels";
            whole.resize(canvas.size());
            whole.redrawWhole();
            draw(whole);
            ASSERT_TRUE(shownIsWhole());
            if (frame > 0) {
                EXPECT_LT(software.pixelsDrawn(), std::int64_t{canvas.size().width} * canvas.size().height / 2)
                    << "drawn over the last";
            }
        }
    };

    SDL_SetWindowPosition(openWindow(), 0, 0); // where the display holds all of it at each size
    frames(4);
    ASSERT_EQ(whole.size(), (PixelSize{800, 450}));
    SDL_SetWindowSize(openWindow(), 1000, 600);
    (void)window->poll();
    frames(4);
    ASSERT_EQ(whole.size(), (PixelSize{1000, 600}));

    SDL_SetWindowSize(openWindow(), 900, 500);
    SDL_SetWindowSize(openWindow(), 1000, 600);
    (void)window->poll();
    EXPECT_TRUE(shownIsWhole()) << "the last frame again, in the window's new pixels";
    frames(3);

    // Window events unheard, so that the canvas learns of the new pixels only as it asks for them, at its own size.
    SDL_EventState(SDL_WINDOWEVENT, SDL_IGNORE);
    SDL_SetWindowSize(openWindow(), 800, 450);
    SDL_SetWindowSize(openWindow(), 1000, 600);
    SDL_PumpEvents();
    SDL_EventState(SDL_WINDOWEVENT, SDL_ENABLE);
    frames(2);
    SDL_SetWindowSize(openWindow(), 800, 450);
    (void)window->poll();
    frames(2);
    ASSERT_EQ(whole.size(), (PixelSize{800, 450}));

    SDL_Surface* surface = SDL_GetWindowSurface(openWindow());
    std::fill_n(static_cast<std::uint32_t*>(surface->pixels), surface->w * surface->h, 0xff00ff00);
    EXPECT_TRUE(shownIsWhole()) << "drawn over once shown";
}

} // namespace
} // namespace vantor
