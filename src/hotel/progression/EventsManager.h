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
        float healthGain = 0; ///< What the bed gives him: the measure of the night's wounds and cures.
        float foodCost = 0; ///< Negative, or 0.
    };
    static constexpr float foodPerHour = 10;
    /// He is too hungry to sleep with no more than this, and no sleep takes him lower.
    static constexpr float leastFood = 5;

    /// What a sleep of that many hours would leave him, the bed healing him with what he digests. Static, since the
    /// events' own dice must not be made any earlier than a plan of an hour or more.
    static Rested planSleep(int hours);
    /// He goes to sleep as planned: he has what the plan leaves him, and the night's events take its rest as their
    /// measure.
    void fallAsleep(const Rested& rested);

    /// When the sleep screen opens: draws the event and applies its first effects.
    void requestEvent();
    /// When it closes: applies the rest.
    void doEvent();

    // The outcome.
    std::string currentEventName;
    std::string currentEventText;
    bool isBad = false;
    /// What the night took, when its text does not name it; "" when it took nothing.
    std::string unnamedLoss;
    Random rnd; ///< The night's events; a test loads them.

private:
    void draw(bool mayBeBad);
    std::string pick(const std::vector<DbObject>& events);
    /// False when the night cannot go this way.
    bool applyFirstEffects();

    std::string lastBadEvent;
    std::string lastGoodEvent;
    std::string itemForRemove;
    // What this sleep restores and costs.
    float healthFactor = 0;
    float foodFactor = 0;
};

} // namespace vantor
