/*
 * Computes hit chances and damage from the numbers it is given, and takes its draws from the
 * caller's Dice, so the same draws give the same blow. A strike of the hero's goes to HitRoller
 * first, and only a hit belongs in rollHeroBlow, while rollEnemyBlow settles the dodge itself.
 * HitRoller keeps its compensation from one call to the next.
 */
#include "hotel/fight/FightRules.h"

#include <fmt/format.h>

namespace vantor::FightRules {
namespace {

constexpr float bestHitChance = 95;
constexpr int compensationPerMiss = 15;
constexpr float heroCriticalFactor = 1.5f;
constexpr float crushingDamage = 60;
constexpr int mostRandomPercent = 300;
constexpr float sureKillDamage = 1000;

float roll(const Dice& dice, int low, int bound)
{
    return static_cast<float>(dice(low, bound));
}

} // namespace

float skillChance(const DbObject& specs, std::string_view skill)
{
    return specs.getFloat(fmt::format("{}_factor", skill)) * specs.getFloat(skill);
}

float hitChance(const DbObject& specs, float zonePercent)
{
    return std::min(skillChance(specs, "accuracy") + zonePercent, bestHitChance);
}

bool HitRoller::roll(float chance, bool isSure, const Dice& dice)
{
    // The starting 10 gives a draw of 0 to 89, and one miss narrows it to 0 to 74. After six
    // misses in a row the bound is 0 and nothing is drawn, so a chance above 0 hits.
    const int bound = 100 - randomCompensation;
    const float drawn = bound > 0 ? FightRules::roll(dice, 0, bound) : 0;
    // Even a sure hit needs a chance above 0.
    const bool isHit = chance > (isSure ? 0 : drawn);
    randomCompensation = isHit ? 0 : randomCompensation + compensationPerMiss;
    return isHit;
}

DamageRange blowRange(std::string_view weapon, float zoneMod)
{
    const WeaponDamage damage = WeaponsChecker::getDamageForWeapon(weapon);
    return {.lowest = damage.damage_min * zoneMod, .highest = damage.damage_max * zoneMod};
}

Blow rollHeroBlow(const HeroStrike& strike, const Dice& dice)
{
    Blow blow;
    // Drawn in hundredths with the top left out: 2 to 3 gives 2.00 to 2.99.
    float damage = roll(dice, roundToInt(strike.weaponMin * 100), roundToInt(strike.weaponMax * 100)) / 100;
    blow.isCritical = strike.criticalChance > roll(dice, 0, 100);
    if (blow.isCritical) {
        damage *= heroCriticalFactor;
        // Judged before the zone and room factors: 40 becomes 60 and counts, even if the room then
        // halves it.
        blow.isCrushing = damage >= crushingDamage;
    }
    damage = damage * strike.zoneMod * strike.roomMod;
    if (strike.hasRandomDamage)
        damage = damage * roll(dice, 1, mostRandomPercent + 1) / 100;
    blow.damage = strike.isSureKill ? sureKillDamage : roundToTenth(damage);
    return blow;
}

Blow rollEnemyBlow(const EnemyStrike& strike, const Dice& dice)
{
    // The draw is 0 to 100 and the comparison strict: a dodge chance of 30 lets 31 to 100 land.
    const bool hasLanded = strike.dodgeChance < roll(dice, 0, 101);
    if (!hasLanded || strike.damage == 0)
        return {};
    const float scatter = roll(dice, -strike.scatter, strike.scatter + 1);
    const bool isCritical = strike.criticalChance > roll(dice, 0, 101);
    // 10 damage with a drawn scatter of 10 and a difficulty of 1 makes 11; a critical bonus of 0.5
    // raises it to 16.5 before perkMod.
    float damage = (strike.damage + strike.damage * scatter / 100) * strike.difficulty;
    if (isCritical)
        damage += damage * strike.criticalBonus;
    return {.damage = roundToTenth(damage * strike.perkMod), .isCritical = isCritical};
}

} // namespace vantor::FightRules
