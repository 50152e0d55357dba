#pragma once

#include <string>

namespace vantor {

/// What the sender of "weaponChangedByChanger" carries.
struct WeaponChoice {
    std::string currentWeaponName;
};

} // namespace vantor
