#include "app/Application.h"

#include "app/Components.h"
#include "core/saves/SettingsManager.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SpriteLibrary.h"
#include "engine/graphics/View.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"

#include <random>
#include <thread>

namespace vantor {
namespace {

using namespace std::chrono_literals;

constexpr auto frameLength = std::chrono::nanoseconds(1s) / Time::framesPerSecond;
/// A display at nearly our rate gets exactly one step a picture, in place of now none and now two.
constexpr auto earlyAllowance = 2ms;
/// A slow display is made up for; anything longer is a stall, and is not.
constexpr int mostStepsPerPicture = 4;
constexpr auto minimisedNap = 100ms;
/// Behind another window the picture comes at half the rate, as desktop games slow down there; the logic keeps its own.
constexpr int stepsPerPictureUnfocused = 2;
/// A window being dragged or resized is kept once it comes to rest, not at every step of the way.
constexpr auto placementRest = 500ms;

RuntimeOptions playerOptions(PixelSize screen)
{
    return {
        .dataFolder = dataFolder(),
        .userFolder = userFolder(),
        .components = allComponents(),
        .seed = std::random_device()(),
        .screen = screen,
        .startTime = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count(),
        .hasSound = true,
    };
}

} // namespace

Application::Application(std::string_view firstScene)
    : runtime(playerOptions({static_cast<int>(View::stage.x), static_cast<int>(View::stage.y)}))
    , window("Vantor", SettingsManager::getI().windowPlacement())
    , kept(SettingsManager::getI().windowPlacement())
    , seen(kept)
{
    View::get().setScreen(window.canvas().size());
    if (!Resources::locate("scenes", firstScene, ".xml"))
        throw GameError(fmt::format("There is no scene \"{}\" in {}", firstScene, dataFolder().string()));
    Scenes::load(firstScene);
}

void Application::run()
{
    while (takeEvents()) {
        keepSteadyPlacement();
        if (isMinimised) {
            std::this_thread::sleep_for(minimisedNap);
            continue;
        }
        View::get().setScreen(window.canvas().size());
        stepDueFrames();
        const bool isPictureDue = hasFocus || ++loopsUnshown >= stepsPerPictureUnfocused;
        if (isPictureDue && needsPicture()) {
            drawPicture();
            loopsUnshown = 0;
        }
        // Nothing moves in a still picture, so while nothing sounds either, the frames behind it need not keep
        // time: the boot and the loaders run their steps one after another, and the next picture comes the sooner.
        if (View::get().isStill && Audio::get().isSilent())
            nextStep = Clock::now();
        else
            std::this_thread::sleep_until(nextStep - earlyAllowance);
    }
    SettingsManager::getI().keepWindowPlacement(window.placement());
    runtime.quit();
}

/// So that a game that is killed, or crashes, still opens where the player left it.
void Application::keepSteadyPlacement()
{
    const WindowPlacement now = window.placement();
    const auto time = Clock::now();
    if (now != seen) {
        seen = now;
        seenSince = time;
    } else if (seen != kept && time - seenSince >= placementRest) {
        SettingsManager::getI().keepWindowPlacement(seen);
        kept = seen;
    }
}

bool Application::takeEvents()
{
    WindowEvents events = window.poll();
    for (InputEvent& event : events.input)
        Input::get().post(std::move(event));
    if (events.hasFocus) {
        runtime.setFocused(*events.hasFocus);
        hasFocus = *events.hasFocus;
    }
    if (events.isMinimised && *events.isMinimised != isMinimised) {
        isMinimised = *events.isMinimised;
        runtime.setPaused(isMinimised);
    }
    return !events.wantsToQuit;
}

/// A still picture is drawn once, and again only if the window changes size, or once the pages that its stand-in
/// was shown for have come.
bool Application::needsPicture()
{
    const PixelSize size = window.canvas().size();
    const bool pagesHaveCome = isStoodIn && !SpriteLibrary::get().isLoading();
    const bool isShown = View::get().isStill && stillShown == size && !pagesHaveCome;
    stillShown = View::get().isStill ? std::optional(size) : std::nullopt;
    return !isShown;
}

/// The pages that the picture lacks are read once it is on the screen, unless it waits for them.
void Application::drawPicture()
{
    SpriteLibrary& library = SpriteLibrary::get();
    library.holdReading();
    guarded([this] { isStoodIn = drawScene(window.canvas(), LackingPages::StandIn); });
    window.present();
    library.releaseReading();
}

void Application::stepDueFrames()
{
    const auto now = Clock::now();
    if (now - nextStep > frameLength * mostStepsPerPicture)
        nextStep = now;
    while (nextStep - earlyAllowance <= now) {
        runtime.step();
        nextStep += frameLength;
    }
}

} // namespace vantor
