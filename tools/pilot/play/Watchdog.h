#pragma once

#include "pilot/Pilot.h"

namespace vantor {

/// Checks what must hold whatever the player does. A broken rule is a problem, and is told once.
class Watchdog {
public:
    explicit Watchdog(Pilot& pilot);

    /// After every frame. Throws Stuck at a state that has lasted so long that it will never end.
    void watch();
    /// Quits, starts again and continues, and checks that the hero is as he was.
    void checkSave();

    /// The broken rules, and whatever the game has logged as a warning or an error.
    std::vector<std::string> problems();
    /// The lowest that the hero has got to by play.
    int lowestFloor() const { return lowest; }
    /// The hero has been put on that floor, which does not count as reached until he leaves it and comes back.
    void putOn(int floor) { putOnFloor = floor; }
    /// What was wearing the hero down when he was last seen: a kind of monster, "hunger", "poison" or "mishap".
    const std::string& threat() const { return lastThreat; }

private:
    void checkBody();
    void checkWaits();
    void checkRest();
    void checkBag();
    void checkPlace();
    void noteThreat();
    void limit(std::string_view state, bool holds, float seconds);
    void expect(bool holds, std::string_view rule);

    Pilot& pilot;
    std::vector<std::string> found;
    std::map<std::string_view, int> framesIn;
    int lastWalk = 0;
    int lowest;
    std::optional<int> putOnFloor;
    std::string lastThreat;
};

} // namespace vantor
