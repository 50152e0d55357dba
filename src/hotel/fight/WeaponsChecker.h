#pragma once

#include "core/db/DbObject.h"

namespace vantor {

struct WeaponDamage {
    float base_damage_min = 0;
    float base_damage_max = 0;
    float bonus = 0;
    float damage_min = 0;
    float damage_max = 0;
    bool skill_condition = true; ///< The hero has every skill that the weapon needs.
};

/// What a weapon does in the hero's hands.
namespace WeaponsChecker {

WeaponDamage getDamageForWeapon(std::string_view identity);
WeaponDamage damageOf(const DbObject& weapon, const DbObject& specs);

} // namespace WeaponsChecker

} // namespace vantor
