/*
 * Gives the monster a whole and a wounded form, chosen by its share of health. `checkZones` sets
 * the zones and `zoneName`, and `changeState` reads that name to pick the animations, so the zones
 * have to be checked before the next animation starts. Idles play once each, and the end of one
 * asks for the next.
 */
#include "hotel/enemies/EnemyEight.h"

#include "hotel/effects/BaseSkeletonAnimation.h"

namespace vantor {
namespace {

constexpr std::string_view wholeZones = "enemy_8_1";
constexpr std::string_view woundedZones = "enemy_8_2";
constexpr float woundedShare = 0.5f;
constexpr int uniqueIdleChance = 20;

} // namespace

void EnemyEight::configurate(const DbObject& record, bool isKnownRoom)
{
    BaseEnemy::configurate(record, isKnownRoom);
    checkZones();
}

void EnemyEight::checkZones()
{
    // Exactly half counts as wounded: 50 of 100 is not above 0.5. The values set here replace
    // those from the catalogue.
    const bool isWhole = health / baseHealth > woundedShare;
    zoneName = isWhole ? wholeZones : woundedZones;
    zonesPercents = {isWhole ? 60.f : 40.f, 50};
    zonesDamageMods = {isWhole ? 0.6f : 1.5f, 0.7f};
}

void EnemyEight::attack(bool isNative)
{
    isNative ? EnemyWithEntrance::attack(true) : attackHard(2);
}

// Unlike the base, a miss is reported at once, without the half-second wait.
bool EnemyEight::attacked(float amount)
{
    health -= amount;
    addAttackedDamageText(amount);
    if (health <= 0) {
        death();
    } else if (amount > 0) {
        // Before `showHurt`, so that the very blow that crosses the half already shows the wound.
        checkZones();
        showHurt();
    } else {
        endDodge();
    }
    return isDead();
}

void EnemyEight::changeState(std::string_view stateName, bool isLoop)
{
    const bool isIdle = stateName.starts_with("idle");
    if (isIdle) {
        // The rare idle comes in 20 of 101 rolls and never twice running.
        wasUniqueIdle = !wasUniqueIdle && rolls(uniqueIdleChance);
        stateName = wasUniqueIdle ? "idle2" : "idle";
    }
    if (zoneName == woundedZones)
        BaseEnemy::changeState(woundedForm(stateName), false);
    else
        BaseEnemy::changeState(stateName, isLoop && !isIdle);
    if (isIdle)
        animationGraphix->getSkeletonAnimation().state.onEnd.add(this, &EnemyEight::nextIdle);
}

/// The animation for a state once it is wounded; also makes that animation's sound.
std::string EnemyEight::woundedForm(std::string_view stateName)
{
    // The first change after the wound plays "wounded" whatever was asked. Later "attack" and
    // "attack_2" both give "wounded_hit".
    if (!animationGraphix->animationName().starts_with("wounded")) {
        ownSound(woundSound);
        return "wounded";
    }
    const std::string_view action = stateName == "idle2" ? "idle" : stateName.starts_with("attack") ? "hit" : stateName;
    std::string animation = fmt::format("wounded_{}", action);
    if (stateName != "idle" && stateName != "hurt")
        ownSound("_" + animation);
    return animation;
}

void EnemyEight::listNeeds(ContentNeeds& needs) const
{
    EnemyWithEntrance::listNeeds(needs);
    // Its wounded blow, rest and death make the sounds of their animations (`woundedForm`).
    needsOwnSounds(
        needs, {hardBlowSound, entranceSound, woundSound, "_wounded_hit", "_wounded_idle", "_wounded_death"});
    needsAnimations(
        needs, {"hit2", "idle2", "wounded", "wounded_idle", "wounded_hit", "wounded_hurt", "wounded_death"});
}

std::vector<std::string> EnemyEight::zoneLayouts() const
{
    return {std::string(wholeZones), std::string(woundedZones)};
}

} // namespace vantor
