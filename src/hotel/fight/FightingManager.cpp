/*
 * Runs a fight as a row of exchanges, each opened by beginExchange, which holds the hero, and
 * closed by attackIterationIsOver, which lets him go. His blow goes from beginFighting to
 * heroAttackMoment, which rolls it and hands the damage to the monster; the answer goes from
 * beginEnemiesTurn to enemyAttackMoment. Monsters report back through hear, and a turn ends when
 * as many have reported as enemiesInTurn holds. isExchangeOn covers one exchange, while isFightOn
 * can span many.
 */
#include "hotel/fight/FightingManager.h"

#include "core/catalogs/RandomGenerationAssistant.h"
#include "core/db/DbManager.h"
#include "core/events/NotificationCenter.h"
#include "core/localization/LanguageManager.h"
#include "core/saves/SavesManager.h"
#include "core/services/AchievementsManager.h"
#include "core/services/AnaliticsManager.h"
#include "engine/Runtime.h"
#include "hotel/building/Places.h"
#include "hotel/enemies/BaseEnemy.h"
#include "hotel/fight/AttackChoice.h"
#include "hotel/hero/Character.h"
#include "hotel/hero/WeaponsControl.h"
#include "hotel/progression/PerksManager.h"

namespace vantor {
namespace {

constexpr int firstStrikeChance = 20;
constexpr float secondsBeforeExtraMove = 1;
constexpr int framesBetweenEnemies = 10;
constexpr std::string_view sureKillRecharge = "150";
constexpr float hallFighterMod = 0.5f;
constexpr float sideRoomFighterMod = 1.25f;
constexpr float comfortableHomeMod = 1.25f;
constexpr float narrowEscapeHealth = 5;

float heroChance(std::string_view skill)
{
    return FightRules::skillChance(hero().model().getSpecs(), skill);
}

float roomMod()
{
    if (!Perks::has(Perks::sideRoomFighter))
        return 1;
    // With the perk, the hero's damage is halved in the central hall and raised by a quarter in
    // other rooms; without it the room makes no difference.
    return hero().model().roomName() == centerRoomName ? hallFighterMod : sideRoomFighterMod;
}

void countMopKills()
{
    constexpr std::string_view counter = "mop_count";
    constexpr int killsInARow = 10;
    // A death while he holds another weapon sets the count back to 0, so the ten kills have to
    // follow one another.
    if (hero().weaponsControl->currentWeaponName() != "mop")
        db().require("achievement_vars", "name", counter).saveValue("value", 0);
    else if (AchievementsManager::getI().countUp(counter) >= killsInARow)
        unlockAchievement(Achievement::TenMopKillsInARow);
}

} // namespace

using namespace Notifications;

FightQueries& FightQueries::get()
{
    return service<FightQueries>();
}

void FightingManager::configurate()
{
    listen(ZONES_ATTACK_CHANGED, this, &FightingManager::zonesAttackChanged);
    listen(HERO_ATTACK_MOMENT, this, &FightingManager::heroAttackMoment);
    listen(ENEMY_ATTACK_MOMENT, this, &FightingManager::enemyAttackMoment);
    listen(HERO_WANT_TO_RUN_FROM_ENEMY, this, &FightingManager::heroWantToRun);
    // This message carries a monster but no zone, so the blow goes to the zone noted earlier, or
    // to 0.
    listen(BEGIN_ATTACK, this, [this](Object* sender) { beginFighting(senderAs<BaseEnemy>(sender)); });
}

void FightingManager::zonesAttackChanged(Object* sender)
{
    // heroAttackMoment reads the zone well after the choice, so a new choice during an exchange
    // must not replace it.
    if (isExchangeOn)
        return;
    const AttackChoice& choice = senderAs<AttackChoice>(sender);
    currentAttackZone = static_cast<size_t>(choice.result);
    if (choice.currentEnemy)
        beginFighting(*choice.currentEnemy);
}

void FightingManager::beginFighting(BaseEnemy& enemy)
{
    post(HIDE_INVENTORY, this);
    // The monster may have gone while its window was open.
    if (isExchangeOn || std::ranges::count(liveEnemies(), &enemy, &Ref<BaseEnemy>::get) == 0)
        return;
    // Zones count from 0, so one equal to the size is already out of range. The exchange resets
    // the bad zone while building the message, or the next blow would throw as well.
    if (currentAttackZone >= enemy.zonesPercents.size())
        throw GameError(fmt::format("{} has no zone {}", enemy.enemyType, std::exchange(currentAttackZone, 0)));

    // Opened before anything is raised or posted, so that a listener that calls back in here finds
    // isExchangeOn set and is turned away.
    beginExchange();
    beginFight();
    hero().giveUpRunningAway();
    // Set before the event goes out, because heroAttackMoment takes its target from here.
    currentEnemy = enemy;
    enemy.braceForBlow();
    attackEnemyNow_evnt.raise(enemy);
    post(HIDE_BAG_BUTTON, this);
}

void FightingManager::checkEnemiesAttackFirst()
{
    const bool isDistracted = FightQueries::get().isWindowInTheWay();
    // The chance is drawn only when no window is in the way and somebody is alive to strike; 0 to
    // 19 out of 100 starts the attack.
    if (!isDistracted && !liveEnemies().empty() && rnd.next(100) < firstStrikeChance)
        enemiesAttackFirst();
}

void FightingManager::enemiesAttackFirst()
{
    post(HIDE_INVENTORY, this);
    // The noRetreat perk rules out a first strike altogether.
    if (isExchangeOn || Perks::has(Perks::noRetreat))
        return;
    beginExchange();
    beginFight();
    post(HIDE_BAG_BUTTON, this);
    beginEnemiesTurn();
}

void FightingManager::heroWantToRun()
{
    // Running costs a turn: the monsters strike once while the hero is held, though the fight
    // itself is left at once. Kills made so far no longer count towards two in one fight.
    numOfEnemies = 0;
    beginExchange();
    beginEnemiesTurn();
    leaveFight();
}

void FightingManager::beginExchange()
{
    isExchangeOn = true;
    enemiesWhoEndedFightingIteration.clear();
    hero().hold(Hold::exchange);
    // The old deadline goes first, so that only one is pending and it runs from the newest
    // exchange.
    cancelCalls(&FightingManager::exchangeIsOverdue);
    callAfter(longestExchangeSeconds, &FightingManager::exchangeIsOverdue);
}

void FightingManager::hear(BaseEnemy& enemy, FightReport what)
{
    switch (what) {
    case FightReport::blowTaken:
        enemyAttack(enemy);
        break;
    case FightReport::turnOver:
        enemieAttackIterationIsOver(enemy);
        break;
    case FightReport::death:
        enemyDeathInFight(enemy);
        break;
    }
}

void FightingManager::heroAttackMoment()
{
    const float zonePercent = currentEnemy->zonesPercents[currentAttackZone];
    const float chance = FightRules::hitChance(hero().model().getSpecs(), zonePercent);
    // Spent before the roll, since the roll has to know whether the hit is sure.
    const bool isSureKill = spendSureKill();
    const bool isHit = hitRoller.roll(chance, isSureKill, dice());
    // A miss is passed on as 0 damage, so the monster hears of the blow either way.
    currentEnemy->attacked(isHit ? rollHeroDamage(isSureKill) : 0);
    // A blow that ends the fight leaves the next one its own first punch.
    if (isHit && isFightOn)
        isBeforeFirstPunch = false;
    // Cleared only now, since rollHeroDamage reads the zone too; a blow with no new choice then
    // goes to zone 0.
    currentAttackZone = 0;
}

bool FightingManager::spendSureKill()
{
    PerksManager& perks = PerksManager::getI();
    // The perk must be both owned and prepared. Using it puts the recharge value in place of the
    // prepared state, so the next blow is an ordinary one.
    if (!Perks::has(Perks::sureKill) || perks.getStateOfCurrentActivePerk() != Perks::prepared)
        return false;
    unlockAchievement(Achievement::CounterweightStrike);
    perks.setStateForCurrentActivePerk(sureKillRecharge);
    post(UI_UPDATE_PERKS, this);
    return true;
}

float FightingManager::rollHeroDamage(bool isSureKill)
{
    // Asked for without a zone factor, because rollHeroBlow applies zoneMod itself and it would
    // otherwise count twice.
    const FightRules::DamageRange weapon = FightRules::blowRange(hero().model().currentWeapon());
    const FightRules::HeroStrike strike{
        .weaponMin = weapon.lowest,
        .weaponMax = weapon.highest,
        .criticalChance = heroChance("strength"),
        .zoneMod = currentEnemy->zonesDamageMods[currentAttackZone],
        .roomMod = roomMod(),
        .hasRandomDamage = Perks::has(Perks::randomDamage),
        .isSureKill = isSureKill,
    };
    const FightRules::Blow blow = FightRules::rollHeroBlow(strike, dice());
    if (blow.isCritical)
        hero().addInfoText(localize("powerful_blow"));
    if (blow.isCrushing)
        unlockAchievement(Achievement::PowerfulBlow);
    return blow.damage;
}

void FightingManager::enemyAttack(BaseEnemy& enemy)
{
    // The first blow after a monsters' turn may win an extra move: a speed chance of 25 wins on
    // draws 0 to 24. The flag then stays set, so the blow that follows skips the check and leads
    // to the monsters' turn. That allows one extra move between two turns.
    if (std::exchange(isCheckedForExtraMove, true)) {
        enemy.endAttackItaration();
    } else if (heroChance("speed") > static_cast<float>(rnd.next(100))) {
        hero().addInfoText(localize("extra_turn"));
        tempEnemy = enemy;
        callAfter(secondsBeforeExtraMove, &FightingManager::endExtraMove);
        return;
    }
    beginEnemiesTurn();
}

void FightingManager::endExtraMove()
{
    // The monster may be gone by the end of the pause, but the exchange has to close all the same.
    if (tempEnemy)
        tempEnemy->standDown();
    attackIterationIsOver();
}

void FightingManager::beginEnemiesTurn()
{
    // A new turn of the monsters gives the hero his chance of an extra move back.
    isCheckedForExtraMove = false;
    auto enemies = liveEnemies();
    // Fixes who is waited for. A monster that joins later, such as a newborn, is not part of this
    // turn.
    enemiesInTurn.assign(enemies.begin(), enemies.end());
    enemiesWhoEndedFightingIteration.clear();
    // With nobody left to answer there will be no report to end the exchange, so it ends here; the
    // routine started below then has an empty list and does nothing.
    if (enemies.empty()) {
        hero().afterAttacked();
        attackIterationIsOver();
    }
    startRoutine(enemiesTurn(std::move(enemies)));
}

// The list is taken by value because the routine goes on after its caller has returned; a
// reference would dangle at the first wait.
Routine FightingManager::enemiesTurn(std::vector<Ref<BaseEnemy>> enemies)
{
    for (const Ref<BaseEnemy>& enemy : enemies) {
        // A monster that is resting passes its turn without a blow, and the next one follows with
        // no pause. After a blow, ten frames go by before the next monster acts.
        if (enemy->isCanAttackNow) {
            enemy->attack(true);
            co_await waitFrames(framesBetweenEnemies);
        } else {
            hero().afterAttacked();
            enemy->passTurn();
        }
    }
}

void FightingManager::enemyAttackMoment(Object* sender)
{
    BaseEnemy& enemy = senderAs<BaseEnemy>(sender);
    const RandomGenerationAssistant& tuning = RandomGenerationAssistant::getI();
    const FightRules::EnemyStrike strike{
        .damage = enemy.damage,
        .dodgeChance = heroChance("dexterity"),
        .scatter = roundToInt(tuning.number("enemy_scatter")),
        .difficulty = SavesManager::getI().currentDifficultyKoeff(),
        .criticalChance = tuning.number("enemy_crit_percent"),
        .criticalBonus = tuning.number("enemy_crit_koeff"),
        .perkMod = Perks::has(Perks::comfortableHome) ? comfortableHomeMod : 1,
    };
    const FightRules::Blow blow = FightRules::rollEnemyBlow(strike, dice());
    if (blow.isCritical)
        enemy.addInfoText(localize("powerful_blow"));
    // Stored before the hero is hit, for the monster to consult when its animation ends: EnemySix
    // poisons him only if this is false. A monster with no damage also counts as having missed.
    enemy.isMissedLastHit = blow.damage == 0;
    AnaliticsManager::SetLastEnemyId(enemy.enemyType);
    hero().attacked(blow.damage);
}

void FightingManager::enemieAttackIterationIsOver(BaseEnemy& enemy)
{
    if (!isFirstReport(enemy))
        return;
    // A monster that reports its own death must not be sent back to idle.
    if (!enemy.isDead())
        enemy.idle();
    // With three monsters in the turn, the third report closes the exchange. Outside a turn the
    // list is empty, so the first accepted report closes it, as when the hero kills the last
    // monster.
    if (enemiesWhoEndedFightingIteration.size() >= enemiesInTurn.size())
        attackIterationIsOver();
}

/// A turn is of the monsters that were alive when it began, and each of them reports once.
bool FightingManager::isFirstReport(const BaseEnemy& enemy)
{
    // An empty list means that no turn is running, and then a report from anyone is accepted; this
    // lets a death by the hero's blow through.
    const bool takesPart = enemiesInTurn.empty() || std::ranges::count(enemiesInTurn, &enemy) > 0;
    if (!takesPart || std::ranges::count(enemiesWhoEndedFightingIteration, &enemy) > 0)
        return false;
    // Both lists hold bare pointers that are only compared and counted, so an entry may outlive
    // its monster.
    enemiesWhoEndedFightingIteration.push_back(&enemy);
    return true;
}

void FightingManager::attackIterationIsOver()
{
    isExchangeOn = false;
    // Emptying the list marks the turn as over; enemyDeathInFight relies on that to tell the
    // hero's blow from the monsters' turn.
    enemiesInTurn.clear();
    hero().letGo(Hold::exchange);
    cancelCalls(&FightingManager::exchangeIsOverdue);
}

/// A blow or a hurt whose animation never ends would keep him locked for good.
void FightingManager::exchangeIsOverdue()
{
    std::string waitedFor;
    for (const Ref<BaseEnemy>& enemy : liveEnemies()) {
        if (enemy->isInAttackNow())
            waitedFor += " " + enemy->enemyType;
        // Every live monster is stood down, not just those caught in an attack, so that the next
        // exchange starts with all of them at rest.
        enemy->standDown();
    }
    logWarning("An exchange of blows waited {} s for the end of an animation{}; it ends without it",
        longestExchangeSeconds, waitedFor.empty() ? "" : " of" + waitedFor);
    attackIterationIsOver();
    // A parting blow that never landed never set his flight going.
    hero().afterAttacked();
}

void FightingManager::enemyDeathInFight(BaseEnemy& enemy)
{
    countMopKills();
    // Those who outlive the hero's blow answer it at once; a death in the monsters' own turn only ends a part of it.
    if (enemiesInTurn.empty() && !liveEnemies().empty())
        beginEnemiesTurn();
    else
        enemieAttackIterationIsOver(enemy);
    // A corpse that gives birth leaves the newborn to fight on.
    if (!enemy.toLockHeroAfterDeath())
        checkEnemies();
}

void FightingManager::checkEnemies()
{
    // Deaths add up until nobody is alive; only then is the total compared with two and cleared,
    // whether or not it earned anything.
    ++numOfEnemies;
    if (!liveEnemies().empty())
        return;
    if (std::exchange(numOfEnemies, 0) >= 2)
        unlockAchievement(Achievement::TwoKillsInOneFight);
    isBeforeFirstPunch = true;
    endFight();
    // Health is read after the last monster has fallen, and must be strictly below 5.
    if (hero().model().health() < narrowEscapeHealth)
        unlockAchievement(Achievement::FightWonBelowFiveHealth);
    post(SHOW_BAG_BUTTON, this);
}

void FightingManager::endFight()
{
    leaveFight();
    hero().fightingIsEnded();
}

void FightingManager::forget(const BaseEnemy& enemy)
{
    // Only the room's list changes. If the monster was in the current turn, its part there is
    // still waited for.
    std::erase_if(enemiesInRoom, [&enemy](const Ref<BaseEnemy>& known) { return known.get() == &enemy; });
}

void FightingManager::enemyRanOff(bool isRoomEmpty)
{
    // In mid-exchange nothing is ended here, since the hero is still held and reports may be on
    // their way.
    if (!isRoomEmpty || !isFightOn || isExchangeOn)
        return;
    post(SHOW_BAG_BUTTON, this);
    endFight();
}

std::vector<Ref<BaseEnemy>> FightingManager::liveEnemies() const
{
    // Works on a copy, so enemiesInRoom keeps its dead, and callers can go through the result
    // while the room's list changes. References that have become empty are dropped as well.
    auto enemies = enemiesInRoom;
    std::erase_if(enemies, [](const Ref<BaseEnemy>& enemy) { return !enemy || enemy->isDead(); });
    return enemies;
}

FightRules::Dice FightingManager::dice()
{
    // The function keeps a pointer to this manager and draws from its rnd, so it must not outlive
    // the manager.
    return [this](int low, int bound) { return rnd.next(low, bound); };
}

} // namespace vantor
