#pragma once

#include "engine/input/Trigger.h"
#include "engine/scene/SceneTree.h"

namespace vantor {

/// Compares each frame's overlaps of triggers and bodies with the last frame's, and raises the triggers' events.
class TriggerWatch {
public:
    void report();

private:
    struct Overlap {
        Ref<Trigger> trigger;
        Ref<TriggerBody> body;

        bool operator==(const Overlap& other) const
        {
            return trigger.get() == other.trigger.get() && body.get() == other.body.get();
        }
        void raise(Event<GameObject&> Trigger::*event) const;
    };

    std::vector<Overlap> findOverlaps();

    AwakeList<Trigger> triggers;
    AwakeList<TriggerBody> bodies;
    std::vector<Overlap> overlaps;
};

} // namespace vantor
