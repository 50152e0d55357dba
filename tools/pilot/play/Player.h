#pragma once

#include "pilot/play/Housekeeper.h"

#include <set>

namespace vantor {

class BaseEnemy;

/// Plays as a sensible person does: down the stairs, through every room, and home by the lift when that pays.
class Player {
public:
    Player(Pilot& pilot, Hands& hands);

    /// Looks at the house and does one thing. Throws Stuck when nothing has come of that for a long time.
    void takeTurn();
    /// How often his place, his health or his food has changed, or a foe's health.
    int stepsMade() const { return steps; }

private:
    void act();
    void checkProgress();

    void fight(BaseEnemy& foe);
    bool isLosingTo(const BaseEnemy& foe) const;
    bool flee();
    void strike(const BaseEnemy& foe, const GameObject& window);

    bool usePerk();
    bool claimReward();
    bool search();
    bool visitHome();
    bool isWorthGoingHome() const;
    void moveOn();
    void walkTo(int floor, std::string_view room);

    Pilot& pilot;
    Hands& hands;
    Housekeeper housekeeper{hands};

    std::set<std::pair<int, std::string_view>> triedRooms;
    std::vector<Ref<GameObject>> triedThings;
    std::optional<int> leftLiftAt; ///< Where he last rode home from.

    int steps = 0;
    std::string lastState;
    std::int64_t lastChange = 0;
    std::string lastRefusal;
};

} // namespace vantor
