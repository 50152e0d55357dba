#pragma once

#include "core/db/DbObject.h"
#include "hotel/fight/WeaponsChecker.h"

#include <functional>

/// The sums of a fight, apart from its staging.
namespace vantor::FightRules {

/// Draws a whole number from `low` to `bound` - 1.
using Dice = std::function<int(int low, int bound)>;

/// A skill of the hero's specs ("speed", say) times its factor: a chance in percent.
float skillChance(const DbObject& specs, std::string_view skill);
/// In percent, for a body zone with that bonus.
float hitChance(const DbObject& specs, float zonePercent);

/// Of a blow of the hero's, before a critical hit, the room and the perks.
struct DamageRange {
    float lowest = 0;
    float highest = 0;
};

/// What that weapon in the hero's hands does at a body zone with that factor: the range that every window shows, and
/// that his blows are drawn from.
DamageRange blowRange(std::string_view weapon, float zoneMod = 1);

struct Blow {
    float damage = 0;
    bool isCritical = false;
    bool isCrushing = false; ///< A critical blow hard enough for an achievement.
};

struct HeroStrike {
    float weaponMin = 0;
    float weaponMax = 0;
    float criticalChance = 0;
    float zoneMod = 1;
    float roomMod = 1;
    bool hasRandomDamage = false;
    bool isSureKill = false;
};

struct EnemyStrike {
    float damage = 0;
    float dodgeChance = 0;
    int scatter = 0; ///< In percent, either way.
    float difficulty = 1;
    float criticalChance = 0;
    float criticalBonus = 0;
    float perkMod = 1;
};

/// Of a blow that has hit.
Blow rollHeroBlow(const HeroStrike& strike, const Dice& dice);
/// No damage when it is dodged.
Blow rollEnemyBlow(const EnemyStrike& strike, const Dice& dice);

/// Rolls the hero's hits. Each miss makes the next hit likelier.
class HitRoller {
public:
    bool roll(float chance, bool isSure, const Dice& dice);

private:
    int randomCompensation = 10;
};

} // namespace vantor::FightRules
