#include "core/db/DbManager.h"
#include "core/saves/SavesManager.h"
#include "engine/scene/Scenes.h"
#include "hotel/building/Places.h"
#include "hotel/generation/RandomDataGenerator.h"
#include "pilot/Pilot.h"

#include <benchmark/benchmark.h>

namespace vantor {

namespace {

/// A game in the house, with the hero in a hall that holds a shield and so no monster.
struct House {
    explicit House(int floors)
    {
        SavesManager::getI().beginNewGame();
        db().first("settings").saveValue("tutorial", false);
        RandomDataGenerator::instance().generateData(floors);
        pilot.step(floors);

        DbObject character = db().first("character");
        character.setDataValue("floor_name", floorNameOf(90));
        character.saveValue("room_name", centerRoomName);
        enter("house");
    }

    void enter(std::string_view scene)
    {
        Scenes::load(scene);
        pilot.step(2);
    }

    TemporaryFolder folder;
    Pilot pilot{{.userFolder = folder.path(), .scene = ""}};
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

BENCHMARK(houseBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(houseFrame)->ArgName("floors")->Arg(20)->Arg(topFloorNumber)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace vantor
