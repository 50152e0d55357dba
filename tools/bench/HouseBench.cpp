#include "core/db/DbManager.h"
#include "core/events/NotificationCenter.h"
#include "core/saves/SavesManager.h"
#include "engine/graphics/SpriteLibrary.h"
#include "engine/scene/Scenes.h"
#include "engine/skeleton/SkeletonLibrary.h"
#include "hotel/building/Places.h"
#include "hotel/generation/RandomDataGenerator.h"
#include "hotel/hero/Character.h"
#include "pilot/Pilot.h"

#include <benchmark/benchmark.h>

#include <fstream>

namespace vantor {

namespace {

/// A game in the house, with the hero in a hall that holds a shield and so no monster.
/// Where the hero stands, unless a benchmark says otherwise.
constexpr int usualHeroFloor = 90;

struct House {
    explicit House(int floors, int heroFloor = usualHeroFloor, PixelSize screen = PilotOptions{}.screen)
        : pilot({.userFolder = folder.path(), .screen = screen, .scene = "", .checksKeptResults = false})
    {
        // As the boot does, or the first frame of each later scene reads its pictures' indexes.
        SpriteLibrary::get().readAllAhead();
        SkeletonLibrary::get().readAllAhead();
        SavesManager::getI().beginNewGame();
        db().first("settings").saveValue("tutorial", false);
        RandomDataGenerator::instance().generateData(floors);
        pilot.step(floors);

        DbObject character = db().first("character");
        character.setDataValue("floor_name", floorNameOf(heroFloor));
        character.saveValue("room_name", centerRoomName);
        enter("house");
    }

    void enter(std::string_view scene)
    {
        Scenes::load(scene);
        pilot.step(2);
        if (scene == "house")
            pilot.waitForHouse();
    }

    TemporaryFolder folder;
    Pilot pilot;
};

/// Should stay under 150 ms. It includes ending the house before it, and the save that goes with that.
void houseBuild(benchmark::State& state)
{
    House house(topFloorNumber);
    for (auto _ : state)
        house.enter("house");
}

/// Should stay under 0.5 ms, however many floors are out of view.
void houseFrame(benchmark::State& state)
{
    House house(static_cast<int>(state.range()));
    for (auto _ : state)
        house.pilot.step();
}

/// Should stay under 8 ms.
void autosaveFrame(benchmark::State& state)
{
    House house(topFloorNumber);
    int food = 0;
    for (auto _ : state) {
        // A store that did not change is not written again.
        db().first("character").saveValue("food", ++food % 100);
        db().flush();
        house.pilot.step();
    }
}

/// Each frame drawn over the last, as a window draws it, or whole, as after a change of everything. "drawn" is the
/// share of the screen's pixels that a frame drew again, so that a figure of frames that changed nothing shows as such;
/// "taken" the share that it took up from the layer kept under what changes, rather than drew from nothing.
void drawFrames(benchmark::State& state, House& house, bool isWhole)
{
    const auto draw = [&] {
        if (isWhole)
            house.pilot.drawWhole();
        else
            house.pilot.draw();
    };
    draw();
    double drawn = 0;
    double takenUp = 0;
    for (auto _ : state) {
        house.pilot.step();
        draw();
        drawn += isWhole ? 1 : house.pilot.drawnShare();
        takenUp += isWhole ? 0 : house.pilot.takenUpShare();
    }
    state.counters["drawn"] = drawn / static_cast<double>(state.iterations());
    state.counters["taken"] = takenUp / static_cast<double>(state.iterations());
}

/// Should stay under 16 ms, in software at 1136 x 640 and at 1920 x 1080, with every room in view discovered, and
/// nothing moving but the ambient: the lights, the rain on the windows, the figures at rest.
void drawHouse(benchmark::State& state)
{
    House house(topFloorNumber, usualHeroFloor, {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))});
    for (DbObject& floor : db().fetch("floors")) {
        for (const std::string_view room : roomWords)
            floor.saveValue(knownFieldOf(room), true);
    }
    house.enter("house");
    drawFrames(state, house, state.range(2) != 0);
}

/// Should stay under 8 ms at 1920 x 1080: the rain, the clouds and the searchlights change every pixel of every frame.
void drawMenu(benchmark::State& state)
{
    House house(topFloorNumber, usualHeroFloor, {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))});
    house.enter("main_menu");
    house.pilot.wait(4);
    drawFrames(state, house, state.range(2) != 0);
}

/// Should stay under 300 ms: from the click on Continue to the first picture of play, in a game just started.
/// The frames of the fade are stepped, not waited for; "frames" counts them all, from the click to the first of play,
/// for what they take at sixty a second.
void continueGame(benchmark::State& state)
{
    House house(topFloorNumber);
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        house.pilot.restart();
        house.enter("main_menu");
        state.ResumeTiming();
        const std::int64_t before = house.pilot.framesPlayed();
        house.pilot.continueGame();
        house.pilot.draw();
        frames = house.pilot.framesPlayed() - before;
    }
    state.counters["frames"] = static_cast<double>(frames);
}

/// The slowest frame of logic from the player's leaving the house to a second after the next scene: should stay under
/// 8 ms. Freeing the house may go on in the frames after it.
template <void (*leave)(Pilot&)>
void leaveHouse(benchmark::State& state)
{
    for (auto _ : state) {
        House house(topFloorNumber, groundFloorNumber);
        double slowest = 0;
        house.pilot.afterFrame = [&] { slowest = std::max(slowest, house.pilot.lastFrameMilliseconds()); };
        leave(house.pilot);
        house.pilot.wait(1);
        house.pilot.afterFrame = nullptr;
        state.SetIterationTime(slowest / 1000);
    }
}

void byTheExit(Pilot& pilot)
{
    pilot.click("exit_door");
    pilot.waitForScene("cutscenes_showcase");
}

void byDeath(Pilot& pilot)
{
    hero().model().setHealth(0);
    post(Notifications::UPDATE_CHARACTER_STATS);
    pilot.waitForScene("Death");
}

void byThePauseMenu(Pilot& pilot)
{
    pilot.key(Key::Escape);
    pilot.click("controls/main_menu");
    pilot.waitForScene("main_menu");
}

double residentMebibytes()
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmRSS:") {}
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

/// The memory should not grow from game to game.
void newGames(benchmark::State& state)
{
    House house(topFloorNumber);
    int games = 0;
    for (auto _ : state) {
        house.enter("main_menu");
        house.pilot.draw();
        house.pilot.newGame();
        house.pilot.draw();
        house.pilot.takeLog();
        if (++games % 10 == 0 || games == 2)
            state.counters[fmt::format("MiB after {:02}", games)] = residentMebibytes();
    }
}

BENCHMARK(newGames)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(continueGame)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(leaveHouse<byTheExit>)->Name("endingFrames")->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(leaveHouse<byDeath>)->Name("deathFrames")->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(leaveHouse<byThePauseMenu>)
    ->Name("quitToMenuFrames")
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(autosaveFrame)->Unit(benchmark::kMillisecond);
// The frame is drawn in bands on several threads: the time is the clock's, and the processor time that of them all.
// Over the last frame also at 1022 x 576, the window that a screen of 1280 x 720 opens first, where every sprite is
// shrunk a little and so filtered.
void atEachSize(benchmark::internal::Benchmark* bench)
{
    bench->ArgNames({"", "", "whole"})
        ->Args({1136, 640, 0})
        ->Args({1920, 1080, 0})
        ->Args({1022, 576, 0})
        ->Args({1136, 640, 1})
        ->Args({1920, 1080, 1})
        ->UseRealTime()
        ->MeasureProcessCPUTime()
        ->Unit(benchmark::kMillisecond);
}
BENCHMARK(drawHouse)->Apply(atEachSize);
BENCHMARK(drawMenu)->Apply(atEachSize);
BENCHMARK(houseBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(houseFrame)->ArgName("floors")->Arg(20)->Arg(topFloorNumber)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace vantor
