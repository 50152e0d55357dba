#pragma once

#include "pilot/play/Hands.h"

namespace vantor {

/// The sensible player's dealings with his bag: skills, weapons, recipes, medicine and meals.
class Housekeeper {
public:
    explicit Housekeeper(Hands& hands);

    /// Does the most pressing thing, and leaves the bag open. False when there is nothing to do.
    bool doChore();

    /// A recipe that he has the makings of, and would gain by.
    static std::optional<DbObject> bestRecipe(bool isAtHome);
    /// The food that the wholesome things in the bag would give, a unit of each.
    static float provisions();

private:
    bool spendPoint();
    bool craft();
    bool arm();
    bool heal();
    bool eat();

    Hands& hands;
};

} // namespace vantor
