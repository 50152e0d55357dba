#pragma once

#include "core/db/DbObject.h"
#include "engine/time/Random.h"
#include "pilot/Pilot.h"

namespace vantor {

/// The clicks that it takes to do a thing in the game. As with the pilot, what cannot be done throws a GameError.
class Hands {
public:
    Hands(Pilot& pilot, std::uint64_t seed);

    /// Clicks one of the buttons that can be reached under `top`, or anywhere. False when there is none.
    bool clickAnyButton(GameObject* top = nullptr);
    /// Gives the window on top the answer that gets on with the game.
    void answer(GameObject& window);
    /// Throws Stuck at one that does not close.
    void closeWindows();
    /// Clicks through a death or an ending.
    void returnToMenu();

    void setSpeed(int times);
    void use(std::string_view item);
    void equip(std::string_view weapon);
    void craft(const DbObject& recipe);
    void raiseSkill(std::string_view skill);
    void closeBag();
    void rideTo(int floor);
    void sleep(int hours);

private:
    /// Clicks the object, and waits for the window that it opens.
    GameObject& open(const GameObject& opener, std::string_view window);
    GameObject& openBag(std::string_view tab, std::string_view page);
    /// Turns the wheel until that entry of the list can be clicked.
    GameObject& scrollTo(const GameObject& list, std::string_view entry);

    Pilot& pilot;
    Random random;
};

} // namespace vantor
