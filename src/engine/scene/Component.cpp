/*
 * Takes a component through its life and runs its routines. refreshLife compares the recorded
 * flags with the present state and calls the hooks that are due, while endLife closes the life
 * once and for all. Starts, delayed calls and removals are only queued here, on the SceneTree.
 */
#include "engine/scene/Component.h"

#include "engine/Runtime.h"
#include "engine/scene/SceneTree.h"

namespace vantor {

std::string Component::className() const
{
    return classNameOf(typeid(*this));
}

void Component::setEnabled(bool isEnabled)
{
    enabled = isEnabled;
    refreshLife();
}

void Component::destroy()
{
    SceneTree::get().doomedComponents.emplace_back(this);
}

void Component::refreshLife()
{
    if (isEnded)
        return;
    // Creation asks only for an active object, so a disabled component gets onCreated without
    // onEnabled. The flag is set before the hook, which may come back here through setEnabled.
    if (!isCreated && owner->isActiveInScene()) {
        isCreated = true;
        guarded([this] { onCreated(); });
    }
    // Asked only now, since onCreated may have changed the state.
    if (isAwake == isActiveAndEnabled())
        return;

    isAwake = !isAwake;
    SceneTree& tree = SceneTree::get();
    tree.touch();
    if (isAwake && !isStarted)
        tree.unstarted.emplace_back(this);
    guarded([this] { isAwake ? onEnabled() : onDisabled(); });
}

void Component::endLife()
{
    // Later calls do nothing, and refreshLife runs no more hooks from here on.
    if (std::exchange(isEnded, true))
        return;
    stopAllRoutines();
    if (std::exchange(isAwake, false))
        guarded([this] { onDisabled(); });
    if (isCreated)
        guarded([this] { onDestroyed(); });
}

RoutineHandle Component::startRoutine(Routine routine)
{
    if (!owner->isActiveInScene() || isEnded)
        return {};
    const auto running = std::make_shared<RunningRoutine>(std::move(routine));
    if (routines.empty())
        SceneTree::get().touch();
    routines.push_back(running);
    // The routine is already in the list, so a stopAllRoutines from within its first step reaches
    // it too.
    step(*running);
    return RoutineHandle(running);
}

void Component::stopAllRoutines()
{
    if (routines.empty())
        return;
    // Whoever is stepping one of them holds it until that step is over.
    for (const auto& running : std::exchange(routines, {}))
        running->isStopped = true;
}

void Component::stepRoutines()
{
    const std::int64_t frame = Time::frame();
    const auto isDue = [frame](const auto& running) { return !running->isStopped && running->wakeFrame <= frame; };
    if (std::ranges::any_of(routines, isDue)) {
        // A step may start or stop routines, so the loop runs over a copy of the list. Each is
        // tested again because an earlier step may have stopped it.
        for (const auto& running : std::vector(routines)) {
            if (isDue(running))
                step(*running);
        }
    }
    std::erase_if(routines, [](const auto& running) { return running->isStopped; });
}

void Component::step(RunningRoutine& running)
{
    int wait = 0;
    guarded([&] { wait = running.routine.step(); });
    // A wait of 2 at frame 10 makes the routine due at frame 12, and a wait of 0 ends it.
    running.wakeFrame = Time::frame() + wait;
    if (wait == 0)
        running.isStopped = true;
}

void Component::callAfter(float seconds, std::function<void()> function)
{
    // A handler made of a function equals no other, so cancelCalls cannot drop this call;
    // cancelAllCalls finds it by its owner.
    schedule(seconds, Handler<>(this, std::move(function)));
}

void Component::schedule(float seconds, Handler<> call)
{
    SceneTree::get().delayedCalls.insert({Time::frame() + Time::framesIn(seconds), {this, std::move(call)}});
}

void Component::unschedule(const Handler<>& call)
{
    std::erase_if(SceneTree::get().delayedCalls, [&call](const auto& entry) { return entry.second.call == call; });
}

void Component::cancelAllCalls()
{
    std::erase_if(SceneTree::get().delayedCalls, [this](const auto& entry) { return entry.second.owner == this; });
}

} // namespace vantor
