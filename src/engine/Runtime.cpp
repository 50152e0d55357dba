/*
 * Runs the game frame by frame and owns what lives as long as the run: the scene tree, the
 * preferences, the seeds and the services. The constructor registers the object in `running`,
 * through which `current` and the free `service` find it. Services are made on first request and
 * noted twice, by slot for quick lookup and by age for their destruction. Scene objects go before
 * the services at each ending, since their last code may still call them.
 */
#include "engine/Runtime.h"

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/input/TriggerWatch.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneTree.h"

namespace vantor {
namespace {

Runtime* running = nullptr;

} // namespace

Runtime::Runtime(RuntimeOptions options)
    : settings(std::move(options))
    , storedPreferences(settings.userFolder / "preferences.json")
    , seeds(settings.seed)
    , sceneTree(std::make_unique<SceneTree>())
{
    // The members are built before this point, while `current` does not yet find this runtime, so
    // their constructors cannot rely on it. A throw here leaves the registered runtime in place,
    // as the destructor of a half-built object does not run.
    if (running)
        throw std::logic_error("Only one runtime can exist at a time");
    running = this;
}

Runtime::~Runtime()
{
    sceneTree->clearAll();
    service<SceneLoader>().forgetTemplates();
    endServices({});
    // Cleared last, so that services can still call `current` from their destructors.
    running = nullptr;
}

Runtime& Runtime::current()
{
    if (!running)
        throw std::logic_error("There is no runtime");
    return *running;
}

bool Runtime::exists()
{
    return running != nullptr;
}

void Runtime::step()
{
    ++frameCount;
    service<Input>().beginFrame();
    service<Pointer>().dispatch();
    sceneTree->runStarts();
    sceneTree->runDelayedCalls();
    sceneTree->runUpdates();
    sceneTree->runRoutines();
    service<TriggerWatch>().report();
    sceneTree->runLateUpdates();
    // A second round, so that starts that became due during this frame's updates need not wait for
    // the next one, and come before the doomed objects are destroyed.
    sceneTree->runStarts();
    sceneTree->destroyDoomed();
    service<SceneLoader>().finishFrame();
    Audio::get().update();
}

void Runtime::setPaused(bool isPaused)
{
    Audio::get().setPaused(isPaused);
    sceneTree->notifyPause(isPaused);
}

void Runtime::setFocused(bool hasFocus)
{
    sceneTree->notifyFocus(hasFocus);
}

void Runtime::quit()
{
    // Told first, since no component is left to hear it once the tree is cleared.
    sceneTree->notifyQuit();
    sceneTree->clearAll();
}

void Runtime::restartKeeping(const std::vector<size_t>& kept)
{
    sceneTree->clearAll();
    // As at the end: the templates go before the services that their objects may use.
    if (std::ranges::find(kept, slotOf<Templates>()) == kept.end())
        Templates::get().forget();
    endServices(kept);
    sceneTree = std::make_unique<SceneTree>();
    storedPreferences = Preferences(settings.userFolder / "preferences.json");
    seeds = Random(settings.seed);
    frameCount = 0;
}

void Runtime::endServices(const std::vector<size_t>& kept)
{
    // Latest first, since a service may use those that were there before it; the kept ones stay in their order.
    std::vector<std::pair<size_t, std::shared_ptr<void>>> keptByAge;
    // Each entry is taken off the list before its service dies, and the loop looks at the list
    // afresh, so a service first made by a destructor is ended too. The slot is emptied only after
    // `reset`, so that a request for the dying service during its destructor does not make a
    // second one.
    while (!servicesByAge.empty()) {
        auto [slot, latest] = std::move(servicesByAge.back());
        servicesByAge.pop_back();
        if (std::ranges::find(kept, slot) != kept.end()) {
            keptByAge.emplace_back(slot, std::move(latest));
            continue;
        }
        latest.reset();
        services[slot] = nullptr;
    }
    // The kept ones were gathered latest first, so they are put back in reverse: of A, B, C with A
    // and C kept, the list holds C, A and becomes A, C.
    servicesByAge.assign(std::make_move_iterator(keptByAge.rbegin()), std::make_move_iterator(keptByAge.rend()));
}

size_t Runtime::newServiceSlot()
{
    // Counts for the whole process, so a type has the same slot in every later runtime.
    static size_t count = 0;
    return count++;
}

void Runtime::keepService(size_t slot, std::shared_ptr<void> service)
{
    // Slots may be filled in any order: slot 5 on an empty table makes six entries, and the five
    // null ones read as not yet made. A service enters the list after its constructor has run,
    // hence after the services which that constructor asked for, and so is destroyed before them.
    services.resize(std::max(services.size(), slot + 1));
    services[slot] = service.get();
    servicesByAge.emplace_back(slot, std::move(service));
}

void logFailure(const std::exception& error)
{
    logError("{}", error.what());
}

} // namespace vantor
