#pragma once

#include "core/db/DbObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Random.h"

namespace vantor {

/// What happens in the night: one good or bad event for every sleep.
class EventsManager final : public Object {
public:
    static EventsManager& getI();

    /// What he has after a sleep.
    struct Rested {
        float food = 0;
        float health = 0;
    };
    static constexpr float foodPerHour = 10;
    /// He is too hungry to sleep with no more than this, and no sleep takes him lower.
    static constexpr float leastFood = 5;

    /// What a sleep of that many hours leaves him, the bed healing him with what he digests. Planning one of an hour
    /// or more makes it this sleep's. Static, since the events' own dice must not be made any earlier for it.
    static Rested planSleep(int hours);

    /// When the sleep screen opens: draws the event and applies its first effects.
    void requestEvent();
    /// When it closes: applies the rest.
    void doEvent();

    // What this sleep restores and costs; set before the request.
    float healthFactor = 0;
    float foodFactor = 0;

    // The outcome.
    std::string currentEventName;
    std::string currentEventText;
    bool isBad = false;
    Random rnd; ///< The night's events; a test loads them.

private:
    void draw(bool mayBeBad);
    std::string pick(const std::vector<DbObject>& events);
    /// False when the night cannot go this way.
    bool applyFirstEffects();

    std::string lastBadEvent;
    std::string lastGoodEvent;
    std::string itemForRemove;
};

} // namespace vantor
