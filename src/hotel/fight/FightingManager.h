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
class FightingManager final : public Component {
public:
    void configurate();
    void checkEnemiesAttackFirst();
    /// A monster has left the room alive.
    void forget(const BaseEnemy& enemy);
    /// The next death leaves another monster behind, so the fight does not end with it.
    void skipEndCheckOnce() { isCheck = false; }

    Event<BaseEnemy&> attackEnemyNow_evnt;
    std::vector<Ref<BaseEnemy>> currentEnemies;
    Ref<BaseEnemy> currentEnemy;
    bool fightingIsBegin = false;
    bool fightingIterationIsInProgress = false;
    bool isFirstPunch = true; ///< None of the hero's blows has landed in this fight.
    Random rnd; ///< Every roll of the fight, in the order that the rules give, so that loaded dice replay one.

private:
    void zonesAttackChanged(Object* sender);
    void beginFighting(BaseEnemy& enemy);
    void enemiesAttackFirst();
    void heroWantToRun();
    void beginExchange();

    void heroAttackMoment();
    bool spendSureKill();
    float rollHeroDamage(bool isSureKill);
    void enemyAttack(Object* sender);
    void endAttackIteration();

    void beginEnemiesTurn();
    Routine enemiesTurn(std::vector<Ref<BaseEnemy>> enemies);
    void enemyAttackMoment(Object* sender);
    void enemieAttackIterationIsOver(Object* sender);
    void attackIterationIsOver();

    void enemyDeathInFight(Object* sender);
    void checkEnemies();
    std::vector<Ref<BaseEnemy>> liveEnemies() const;
    FightRules::Dice dice();

    FightRules::HitRoller hitRoller;
    Ref<BaseEnemy> tempEnemy;
    size_t currentAttackZone = 0;
    int enemiesInTurn = 0; ///< 0 outside the monsters' turn.
    int enemiesWhoEndedFightingIteration = 0;
    int numOfEnemies = 0; ///< Killed in this fight.
    bool isCheckedForExtraMove = false;
    bool isCheck = true; ///< Whether a monster's death may end the fight.
};

} // namespace vantor
