/*
 * Works out what a weapon deals in the hero's hands from two records, the weapon's item config and
 * the hero's `character_specs`. `getDamageForWeapon` fetches both and hands them to `damageOf`,
 * which compares each need with its skill and then either adds a bonus or cuts the base damage.
 */
#include "hotel/fight/WeaponsChecker.h"

#include "core/catalogs/InventoryItemsConfigsBase.h"
#include "core/db/DbManager.h"

#include <array>

namespace vantor::WeaponsChecker {
namespace {

struct Need {
    std::string_view field;
    std::string_view skill;
};

constexpr std::array<Need, 3> needs{{{"str", "strength"}, {"dex", "dexterity"}, {"spd", "speed"}}};
/// By the number of needs that are met.
constexpr std::array<std::string_view, 4> bonusFactors{
    "weapon_bonus_factor", "weapon_bonus_factor", "double_weapon_factor", "tripple_weapon_factor"};
constexpr float unskilledFactor = 0.67f;

} // namespace

WeaponDamage getDamageForWeapon(std::string_view identity)
{
    return damageOf(InventoryItemsConfigsBase::getI().getConfigForItem(identity), db().first("character_specs"));
}

WeaponDamage damageOf(const DbObject& weapon, const DbObject& specs)
{
    WeaponDamage damage{weapon.getFloat("damage_min"), weapon.getFloat("damage_max")};
    size_t met = 0;
    float skillSum = 0;
    for (const Need& need : needs) {
        const float needed = weapon.getFloat(need.field);
        const float skill = specs.getFloat(need.skill);
        // A need of zero or less is no need, so its skill stays out of the sum.
        if (needed <= 0)
            continue;
        damage.skill_condition &= skill >= needed;
        skillSum += skill;
        ++met;
    }

    // With needs of 10 and 5 met by skills of 12 and 8, `met` is 2 and the bonus is 20 times
    // `double_weapon_factor`. One unmet need leaves the bonus at 0.
    if (damage.skill_condition)
        damage.bonus = roundToTenth(skillSum * specs.getFloat(bonusFactors[met]));
    const float factor = damage.skill_condition ? 1 : unskilledFactor;
    damage.damage_min = roundToTenth(damage.base_damage_min * factor + damage.bonus);
    damage.damage_max = roundToTenth(damage.base_damage_max * factor + damage.bonus);
    return damage;
}

} // namespace vantor::WeaponsChecker
