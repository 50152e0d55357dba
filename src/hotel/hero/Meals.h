#pragma once

#include "core/catalogs/InventoryItemsConfigsBase.h"
#include "engine/time/Random.h"

#include <array>
#include <string_view>

/// What the hero's food does besides feeding him, and what is left of what he throws away.
namespace vantor::Meals {

/// Spoiled food poisons this often, in percent, unless he has an iron stomach.
constexpr int poisonChance = 50;

/// A weapon that is thrown away leaves one of these.
constexpr auto trashMaterials
    = std::to_array<std::string_view>({"wood", "glandules", "nails", "mechanism", "scotch", "copper_wires"});

bool isSpoiled(const ItemConfig& item);
/// Food of this identity came from an animal, and so ends a vegan stay.
bool isFromAnimal(std::string_view identity);
/// He eats it: the dice decide whether spoiled food poisons him.
void eat(const ItemConfig& food, Random& dice);
/// He takes it; an antidote cures his poison.
void takeMedicine(std::string_view identity);
/// Only weapons and spoiled food may go.
bool mayThrowAway(const ItemConfig& item);
/// One unit of it leaves the bag; a weapon leaves one of the trash materials, that the dice choose.
void throwAway(const ItemConfig& item, Random& dice);

} // namespace vantor::Meals
