#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Random.h"
#include "hotel/fight/FightRules.h"

namespace vantor {

class BaseEnemy;

/// What the fight asks about the interface, which installs the answer.
struct FightQueries {
    static FightQueries& get();

    /// Whether any window but the bag is open. Monsters do not strike first through one.
    std::function<bool()> isWindowInTheWay = [] { return false; };
};

/// The turns of a fight. An exchange is the hero's blow and the monsters' answer, or a turn of theirs alone; it ends
/// when every monster that took part has finished its blow or died.
///
/// Only this class changes the fight's state, through the transitions below; the others read it.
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
    /// The next death leaves another monster behind, so the fight does not end with it.
    void skipEndCheckOnce() { isCheck = false; }
    /// The fight is over, and the hero puts his weapon away.
    void endFight();

    Event<BaseEnemy&> attackEnemyNow_evnt;
    Random rnd; ///< Every roll of the fight, in the order that the rules give, so that loaded dice replay one.

private:
    friend struct FightProbe; // Tests hold an exchange open without blows.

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
    void enemyAttack(Object* sender);
    void endAttackIteration();

    void beginEnemiesTurn();
    Routine enemiesTurn(std::vector<Ref<BaseEnemy>> enemies);
    void enemyAttackMoment(Object* sender);
    void enemieAttackIterationIsOver(Object* sender);
    bool isFirstReport(const BaseEnemy& enemy);
    void attackIterationIsOver();

    void enemyDeathInFight(Object* sender);
    void checkEnemies();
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
    bool isCheck = true; ///< Whether a monster's death may end the fight.
};

} // namespace vantor
