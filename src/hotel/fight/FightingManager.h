#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Random.h"
#include "hotel/fight/FightRules.h"

namespace vantor {

class BaseEnemy;
enum class FightReport;

/// What the fight asks about the interface, which installs the answer.
struct FightQueries {
    static FightQueries& get();

    /// Whether any window but the bag is open. Monsters do not strike first through one.
    std::function<bool()> isWindowInTheWay = [] { return false; };
};

/// The turns of a fight. An exchange is the hero's blow and the monsters' answer, or a turn of theirs alone; it ends
/// when every monster that took part has finished its blow or died, or, should an animation that it waits for never
/// end, with a warning after `longestExchangeSeconds`.
///
/// Only this class changes the fight's state, through the transitions below; the others read it, and tell it what
/// happened through the public calls.
class FightingManager final : public Component {
public:
    void configurate();

    bool fightingIsBegin() const { return isFightOn; }
    bool fightingIterationIsInProgress() const { return isExchangeOn; }
    /// None of the hero's blows has landed in this fight.
    bool isFirstPunch() const { return isBeforeFirstPunch; }
    /// The live monsters of the hero's room, as the room last counted them.
    const std::vector<Ref<BaseEnemy>>& currentEnemies() const { return enemiesInRoom; }

    /// The hero has come where these monsters are.
    void meetEnemies(std::vector<Ref<BaseEnemy>> enemies) { enemiesInRoom = std::move(enemies); }
    void checkEnemiesAttackFirst();
    /// A monster has left the room alive.
    void forget(const BaseEnemy& enemy);
    /// A monster that ran off has left the room; with nobody else in it, a fight between exchanges is over.
    void enemyRanOff(bool isRoomEmpty);
    /// He could not run away, and there is nobody left to fight.
    void heroStaysAlone() { endFight(); }

    Event<BaseEnemy&> attackEnemyNow_evnt;
    Random rnd; ///< Every roll of the fight, in the order that the rules give, so that loaded dice replay one.

    /// An exchange that still waits after this long waits for an animation that will never end.
    static constexpr float longestExchangeSeconds = 30;

private:
    friend struct FightProbe; // Tests hold an exchange open without blows.
    friend class BaseEnemy; // Its `report` is the one way that a monster tells the fight.

    /// What a monster tells of its part; each monster's part ends once, with its blow or its death.
    void hear(BaseEnemy& enemy, FightReport what);

    void zonesAttackChanged(Object* sender);
    void beginFighting(BaseEnemy& enemy);
    void enemiesAttackFirst();
    void heroWantToRun();
    void beginExchange();
    void beginFight() { isFightOn = true; }
    void leaveFight() { isFightOn = false; }

    void heroAttackMoment();
    bool spendSureKill();
    float rollHeroDamage(bool isSureKill);
    void enemyAttack(BaseEnemy& enemy);
    /// The extra move's pause is over: the exchange ends with no answer, and he may strike again.
    void endExtraMove();

    void beginEnemiesTurn();
    Routine enemiesTurn(std::vector<Ref<BaseEnemy>> enemies);
    void enemyAttackMoment(Object* sender);
    void enemieAttackIterationIsOver(BaseEnemy& enemy);
    bool isFirstReport(const BaseEnemy& enemy);
    void attackIterationIsOver();
    void exchangeIsOverdue();

    void enemyDeathInFight(BaseEnemy& enemy);
    void checkEnemies();
    /// The fight is over, and the hero puts his weapon away.
    void endFight();
    std::vector<Ref<BaseEnemy>> liveEnemies() const;
    FightRules::Dice dice();

    FightRules::HitRoller hitRoller;
    std::vector<Ref<BaseEnemy>> enemiesInRoom;
    Ref<BaseEnemy> currentEnemy;
    Ref<BaseEnemy> tempEnemy;
    size_t currentAttackZone = 0;
    std::vector<const BaseEnemy*> enemiesInTurn; ///< Empty outside the monsters' turn.
    std::vector<const BaseEnemy*> enemiesWhoEndedFightingIteration;
    int numOfEnemies = 0; ///< Killed in this fight.
    bool isFightOn = false;
    bool isExchangeOn = false;
    bool isBeforeFirstPunch = true;
    bool isCheckedForExtraMove = false;
};

} // namespace vantor
