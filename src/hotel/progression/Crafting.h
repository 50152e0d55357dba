#pragma once

#include "core/db/DbObject.h"

#include <optional>

/// What a press of Craft does with the items laid out for it, whichever window lays them out.
namespace vantor::Crafting {

/// Why a press would make nothing.
enum class Refusal {
    None,
    NothingLaidOut,
    NotInBag, ///< Something laid out has left the bag since.
    NeedsPenthouse, ///< The one recipe that they make is made only at home.
    NoRecipe, ///< They make nothing that the penthouse is furnished for.
};

struct Plan {
    Refusal refusal = Refusal::None;
    std::optional<DbObject> recipe; ///< What they would make; also the recipe that needs the penthouse.
};

/// What crafting these would make, or why it would make nothing. Changes nothing.
Plan plan(const std::vector<std::string>& items);

struct Made {
    Refusal refusal = Refusal::None;
    std::string result;
    std::string category;
};

/// Makes what they add up to: the result goes to the bag, or an upgrade to the penthouse, one unit of each is used
/// up, and the crafting achievements are counted. Nothing is used up when it refuses.
Made craft(const std::vector<std::string>& items);

} // namespace vantor::Crafting
