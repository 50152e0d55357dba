#pragma once

#include "core/db/DbObject.h"

/// The rules that set the records of the `craft` table against what the hero carries.
namespace vantor::Recipes {

/// One unit that a recipe asks for.
struct Ingredient {
    std::string identity; ///< The item that will be used; when there is none, the item or group that is wanted.
    bool isHeld = false;
};

/// What the bag can give towards the recipe, in the recipe's order. No unit is counted twice.
std::vector<Ingredient> gather(const DbObject& recipe, const std::vector<DbObject>& inventory);
bool isAffordable(const DbObject& recipe, const std::vector<DbObject>& inventory);
/// Whether the bag holds all these units.
bool holdsAll(const std::vector<std::string>& items, const std::vector<DbObject>& inventory);
/// Whether these items, in any order, are exactly what the recipe asks for.
bool matches(const DbObject& recipe, std::vector<std::string> items);
/// Whether the penthouse is furnished well enough for it.
bool isUnlocked(const DbObject& recipe);

} // namespace vantor::Recipes
