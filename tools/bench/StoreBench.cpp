#include "core/db/DbManager.h"
#include "engine/Runtime.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <sstream>

// The store beside the least that the same work can cost: a flush should stay within 3 times `serialiseAndWrite`,
// and a load within 10 times `parse`.
namespace vantor {
namespace {

/// A saved game with a fully furnished tower.
struct FullStore {
    FullStore()
    {
        constexpr int roomObjects = 4000;
        for (int i = 0; i < roomObjects; ++i) {
            DbObject record("room_objects");
            record.setDataValue("name", "wardrobe_" + std::to_string(i % 7));
            record.setDataValue("floor_index", i % 100);
            record.setDataValue("room", "center");
            record.setDataValue("x", i % 300);
            record.setDataValue("y", 12.5f);
            record.setDataValue("state", "not_used");
            db().insert(record);
        }
        db().flush();
    }

    TemporaryFolder folder;
    Runtime runtime{{.dataFolder = dataFolder(), .userFolder = folder.path(), .components = {}}};
};

void storeFlush(benchmark::State& state)
{
    const FullStore store;
    int food = 0;
    for (auto _ : state) {
        // A store that did not change is not written again.
        db().first("character").saveValue("food", ++food % 100);
        db().flush();
        db().finishWriting();
        db().Update();
    }
}

void serialiseAndWrite(benchmark::State& state)
{
    const FullStore store;
    pugi::xml_document document;
    document.load_string(db().storage().c_str());
    for (auto _ : state) {
        std::ostringstream text;
        document.save(text);
        benchmark::DoNotOptimize(replaceFile(store.folder.path() / "plain.xml", text.view()));
    }
}

void storeLoad(benchmark::State& state)
{
    const FullStore store;
    for (auto _ : state) {
        auto loaded = std::make_unique<DbManager>();
        benchmark::DoNotOptimize(loaded->count("room_objects"));
        // Its end waits for what it reads and writes ahead on threads of their own, which the load does not.
        state.PauseTiming();
        loaded.reset();
        state.ResumeTiming();
    }
}

void parse(benchmark::State& state)
{
    const FullStore store;
    for (auto _ : state)
        benchmark::DoNotOptimize(pugi::xml_document().load_string(db().storage().c_str()));
}

void storeFetchOneFloor(benchmark::State& state)
{
    const FullStore store;
    for (auto _ : state)
        benchmark::DoNotOptimize(db().fetch("room_objects", "floor_index", "50"));
}

BENCHMARK(storeFlush)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(serialiseAndWrite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(storeLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(parse)->Unit(benchmark::kMillisecond);
BENCHMARK(storeFetchOneFloor)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vantor
