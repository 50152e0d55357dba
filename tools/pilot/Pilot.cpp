/*
 * Drives a Runtime as a player would: it posts input, steps frames and looks at the scene to
 * decide when to go on. The raw move, press, release and wheel only post, and need a step after
 * them; hover, click, key and type step by themselves. Each step also times its frame and keeps
 * the slowest for each scene. What the game logs gathers until it is taken.
 */
#include "pilot/Pilot.h"

#include "app/Components.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/View.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "hotel/generation/GameData.h"
#include "platform/SoftwareCanvas.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace vantor {

Pilot::Pilot(PilotOptions pilotOptions)
    : options(std::move(pilotOptions))
    , listener([this](const LogLine& line) {
        // A line of any level but Info goes into both lists, so taking the log leaves the problems
        // in place.
        log.push_back(line);
        if (line.level != LogLevel::Info)
            problems.push_back(line.text);
    })
{
    start();
}

Pilot::~Pilot()
{
    stop();
}

void Pilot::start()
{
    runtime = std::make_unique<Runtime>(RuntimeOptions{.dataFolder = dataFolder(),
        .userFolder = options.userFolder,
        .components = allComponents(),
        .seed = options.seed,
        .screen = options.screen,
        .checksKeptResults = options.checksKeptResults});
    loadScene();
}

// With no scene named, nothing is loaded and no frame runs; otherwise one frame is run on the
// load.
void Pilot::loadScene()
{
    if (!options.scene.empty()) {
        Scenes::load(options.scene);
        step();
    }
}

void Pilot::stop()
{
    // The runtime quits while it still exists and is destroyed before start makes the next one, so
    // two never overlap.
    if (runtime)
        runtime->quit();
    runtime.reset();
}

void Pilot::restart()
{
    // A second start does not roll what the first one did.
    options.seed = runtime->nextSeed();
    // The seed has to be taken before this, as stop destroys the runtime that gives it.
    stop();
    start();
}

namespace {

#if __has_include(<valgrind/callgrind.h>)
/// Under callgrind started with `--instr-atstart=no`, VANTOR_CALLGRIND_FROM=N measures only from the pilot's frame N.
void measureFromFrame(std::int64_t frame)
{
    static const char* const from = std::getenv("VANTOR_CALLGRIND_FROM");
    if (from && frame == std::atoll(from))
        CALLGRIND_START_INSTRUMENTATION;
}
#else
void measureFromFrame(std::int64_t) {}
#endif

// Counts only the calling thread's time on a processor, so waiting and other threads' work are
// left out. 2 s and 500,000 ns give 2000.5.
double threadProcessorMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    constexpr double perSecond = 1000;
    constexpr double perNanosecond = 1e-6;
    return static_cast<double>(now.tv_sec) * perSecond + static_cast<double>(now.tv_nsec) * perNanosecond;
}

} // namespace

void Pilot::step(int count)
{
    using Milliseconds = std::chrono::duration<double, std::milli>;
    for (int i = 0; i < count; ++i) {
        measureFromFrame(frames);
        // Both clocks are read close around the runtime's step, so neither the bookkeeping below
        // nor afterFrame counts towards the frame.
        const auto began = std::chrono::steady_clock::now();
        const double processorBegan = threadProcessorMilliseconds();
        runtime->step();
        const Milliseconds took = std::chrono::steady_clock::now() - began;
        const double processorTook = threadProcessorMilliseconds() - processorBegan;
        lastFrame = took.count();
        // Asked after the frame, so a frame that changes the current scene counts for the new one.
        auto scene = slowest.find(Scenes::currentName());
        if (scene == slowest.end())
            scene = slowest.emplace(Scenes::currentName(), SlowFrame{}).first;
        // Wall time and processor time are judged apart, so their slowest frames may differ. Of
        // equally slow frames the earliest stays.
        if (took.count() > scene->second.milliseconds)
            std::tie(scene->second.milliseconds, scene->second.frame) = std::pair(took.count(), frames);
        if (processorTook > scene->second.processorMilliseconds)
            std::tie(scene->second.processorMilliseconds, scene->second.processorFrame)
                = std::pair(processorTook, frames);
        ++frames;
        if (afterFrame)
            afterFrame();
    }
}

void Pilot::wait(float seconds)
{
    step(Time::framesIn(seconds));
}

// Tests before each step, so a condition that already holds costs no frame, and once more after
// the last step. If the time comes to 3 frames, isDone is asked up to four times before this gives
// false.
bool Pilot::stepUntil(const std::function<bool()>& isDone, float seconds)
{
    for (int left = Time::framesIn(seconds); !isDone(); --left) {
        if (left == 0)
            return false;
        step();
    }
    return true;
}

void Pilot::waitForScene(std::string_view name)
{
    constexpr float longestCutscene = 60;
    if (!stepUntil([name] { return Scenes::currentName() == name; }, longestCutscene))
        throw GameError(fmt::format("The scene is still \"{}\", not \"{}\"", Scenes::currentName(), name));
}

void Pilot::waitForHouse()
{
    constexpr float longestBuild = 10;
    constexpr float longestCutscene = 60;
    // A hero saved as he died leaves for the death screen at once, sometimes before a frame of the house is seen.
    const auto isHouseOrDeath = [] { return Scenes::currentName() == "house" || Scenes::currentName() == "Death"; };
    if (!stepUntil(isHouseOrDeath, longestCutscene))
        throw GameError(fmt::format("The scene is still \"{}\", not \"house\"", Scenes::currentName()));
    // Leaving the house ends the wait as well, so that a hero's death during the build is not
    // reported as a build that never finished.
    const auto isBuiltOrLeft = [] {
        const GameObject* builder = Scenes::find("GameData");
        return Scenes::currentName() != "house" || (builder && builder->require<GameData>().isReady());
    };
    if (!stepUntil(isBuiltOrLeft, longestBuild))
        throw GameError("The hotel is still being built");
    step(2);
}

// Falls back on Scenes::at, which isShown does not, so an object found here may still count as not
// shown.
GameObject* Pilot::find(std::string_view path) const
{
    GameObject* active = Scenes::find(path);
    return active ? active : Scenes::at(path);
}

GameObject& Pilot::object(std::string_view path) const
{
    if (GameObject* found = find(path))
        return *found;
    throw GameError(fmt::format("There is no \"{}\" to be seen", path));
}

bool Pilot::isShown(std::string_view path) const
{
    return Scenes::find(path) != nullptr;
}

std::string Pilot::text(std::string_view path) const
{
    return object(path).require<Label>().text;
}

// Tries up to 25 points of the collider's visible part and gives the first at which the pointer
// picks this very collider. Nothing comes back if the collider is missing, inactive or off screen,
// or if something else is picked at every point.
std::optional<Vec2> Pilot::reach(const GameObject& object) const
{
    const auto* collider = object.get<BoxCollider>();
    if (!collider || !collider->isActiveAndEnabled())
        return std::nullopt;
    const Rect area = collider->worldBounds().intersection(View::get().visible());
    if (area.isEmpty())
        return std::nullopt;

    // The middle first, and then outwards, as a player finds the part that is not covered.
    constexpr float shares[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    for (const float y : shares) {
        for (const float x : shares) {
            // For a visible area of 100 by 50 from (10, 20), the first point is (60, 45) and the
            // second (40, 45), as x varies fastest.
            const Vec2 place = area.min + Vec2{area.size().x * x, area.size().y * y};
            if (Pointer::get().pick(place) == collider)
                return place;
        }
    }
    return std::nullopt;
}

void Pilot::hover(const GameObject& object)
{
    const auto place = reach(object);
    if (!place) {
        // Picks once more at the collider's centre, only to word the error: whatever lies over it
        // is named, and otherwise the object is called hidden.
        const auto* collider = object.get<BoxCollider>();
        const auto* cover = collider && collider->isActiveAndEnabled()
            ? Pointer::get().pick(collider->worldBounds().center())
            : nullptr;
        throw GameError(cover && cover != collider
                ? fmt::format("\"{}\" is covered by \"{}\"", object.path(), cover->object().path())
                : fmt::format("\"{}\" is hidden or takes no clicks", object.path()));
    }
    move(*place);
    // The game sees the pointer in its new place before click presses the button.
    step();
}

void Pilot::click(const GameObject& object)
{
    hover(object);
    key(Key::MouseLeft);
}

// Takes a place in the coordinates that reach gives; the event carries pixels, so the view
// converts it.
void Pilot::move(Vec2 place)
{
    Input::get().post({.kind = InputEvent::Kind::PointerMoved, .pixel = View::get().toPixels().apply(place)});
}

void Pilot::press(Key key)
{
    Input::get().post({.kind = InputEvent::Kind::Pressed, .key = key});
}

void Pilot::release(Key key)
{
    Input::get().post({.kind = InputEvent::Kind::Released, .key = key});
}

void Pilot::wheel(float notches)
{
    Input::get().post({.kind = InputEvent::Kind::Wheel, .wheel = notches});
}

// Press and release fall into separate frames, so that the game has a frame with the key held
// down.
void Pilot::key(Key key)
{
    press(key);
    step();
    release(key);
    step();
}

void Pilot::type(std::string_view text)
{
    Input::get().post({.kind = InputEvent::Kind::Text, .text = std::string(text)});
    step();
}

void Pilot::newGame(int difficulty, std::string_view passivePerk, std::string_view activePerk)
{
    constexpr float untilSkippable = 1.1f;

    waitForScene("main_menu");
    click("new_game");
    // The question is answered only when it is shown; a click on an object that is not there would
    // throw.
    if (isShown("sure_menu"))
        click("sure_menu/yes");
    click(fmt::format("hard_level_menu/level_{}", difficulty));
    choosePerk("passive", passivePerk);
    choosePerk("active", activePerk);
    click("mods/start");

    waitForScene("cutscenes_showcase");
    // Counted in the game's frames, not in real time; Space is pressed only once they have run.
    wait(untilSkippable);
    key(Key::Space);
    waitForHouse();
}

void Pilot::choosePerk(std::string_view row, std::string_view perk)
{
    if (perk.empty())
        return;
    // Only what follows the last underscore names the button: "passive_3" gives "perk_3". A name
    // without an underscore is used whole, since npos + 1 wraps round to 0.
    click(fmt::format("mods/{}/perk_{}", row, perk.substr(perk.rfind('_') + 1)));
    click("mods/description/yes");
}

void Pilot::continueGame()
{
    waitForScene("main_menu");
    click("continue");
    waitForHouse();
}

const Picture& Pilot::draw()
{
    if (!canvas)
        canvas = std::make_unique<SoftwareCanvas>(options.screen);
    drawScene(*canvas);
    return canvas->picture();
}

// Uses a canvas of its own, so that asking for a full redraw does not disturb what draw's canvas
// has kept.
const Picture& Pilot::drawWhole()
{
    if (!wholeCanvas)
        wholeCanvas = std::make_unique<SoftwareCanvas>(options.screen);
    wholeCanvas->redrawWhole();
    drawScene(*wholeCanvas);
    return wholeCanvas->picture();
}

bool Pilot::drawsAsWhole()
{
    // This reference still holds the first picture after drawWhole, because the two draw on
    // separate canvases.
    const Picture& kept = draw();
    return drawWhole().pixels == kept.pixels;
}

// Zero until draw has made its canvas; drawWhole has no effect on it.
double Pilot::drawnShare() const
{
    return canvas ? shareOfScreen(canvas->pixelsDrawn()) : 0;
}

double Pilot::takenUpShare() const
{
    return canvas ? shareOfScreen(canvas->pixelsTakenUp()) : 0;
}

double Pilot::shareOfScreen(std::int64_t pixels) const
{
    const PixelSize size = options.screen;
    // Of a screen of 1280 by 720, 230,400 pixels are a share of 0.25.
    return static_cast<double>(pixels) / (static_cast<double>(size.width) * size.height);
}

// Draws the scene as it stands, without running a frame first.
void Pilot::shot(const Path& file)
{
    if (!draw().savePng(file))
        throw GameError(fmt::format("Could not write {}", file.string()));
}

// Leaves an empty list behind, so each line is handed out once; takeProblems does the same with
// its own list.
std::vector<LogLine> Pilot::takeLog()
{
    return std::exchange(log, {});
}

std::vector<std::string> Pilot::takeProblems()
{
    return std::exchange(problems, {});
}

} // namespace vantor
