/*
 * Pairs the listed triggers and bodies whose world bounds overlap, and raises exit, enter or stay
 * by whether a pair is in the last report's list, the new one or both.
 */
#include "engine/input/TriggerWatch.h"

#include "engine/Runtime.h"

namespace vantor {

void TriggerWatch::Overlap::raise(Event<GameObject&> Trigger::*event) const
{
    // A handler raised earlier in the same report may have destroyed either one.
    if (trigger && body)
        guarded([&] { (trigger.get()->*event).raise(body->object()); });
}

std::vector<TriggerWatch::Overlap> TriggerWatch::findOverlaps()
{
    std::vector<Overlap> found;
    for (TriggerBody* body : bodies.get()) {
        const Rect bounds = body->worldBounds();
        for (Trigger* trigger : triggers.get()) {
            if (trigger->worldBounds().overlaps(bounds))
                found.push_back({trigger, body});
        }
    }
    return found;
}

void TriggerWatch::report()
{
    // The old pairs stay in a local list, so both loops compare two complete frames.
    const auto before = std::exchange(overlaps, findOverlaps());
    for (const Overlap& overlap : before) {
        if (std::ranges::count(overlaps, overlap) == 0)
            overlap.raise(&Trigger::onExit);
    }
    for (const Overlap& overlap : overlaps)
        overlap.raise(std::ranges::count(before, overlap) == 0 ? &Trigger::onEnter : &Trigger::onStay);
}

} // namespace vantor
