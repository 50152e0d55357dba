#pragma once

#include "pilot/play/Hands.h"

namespace vantor {

class Watchdog;

/// Clicks and presses anything at any moment. Now and then he plays sensibly for a while, which gets him into fights
/// and shows that the game can still be played after what he has done to it.
class Monkey {
public:
    Monkey(Pilot& pilot, Hands& hands, Watchdog& watchdog, std::uint64_t seed);

    /// Puts the hero of a new game on any floor, with anything in his bag.
    void dropHero();
    void takeTurn();

private:
    void clickButton();
    void clickNearby();
    void clickRoom();
    void pickFight();
    void clickAnywhere();
    void drag();
    void pressKey();
    void toggleKey();
    void turnWheel();
    void type();
    void idle();
    void changeSpeed();
    void quitAndContinue();
    void soberUp();
    Vec2 anyPlace();

    Pilot& pilot;
    Hands& hands;
    Watchdog& watchdog;
    Random random;
};

} // namespace vantor
