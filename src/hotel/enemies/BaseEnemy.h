#pragma once

#include "core/db/EnemyState.h"
#include "engine/input/BoxCollider.h"
#include "engine/time/Random.h"
#include "hotel/objects/BaseInteractiveComponent.h"

namespace vantor {

class BaseSkeletonAnimation;
class RoomTrigger;

/// Where a monster is in the fight. Only `BaseEnemy::enter` changes it; `isDead` and `isInAttackNow` read it.
enum class EnemyPhase {
    waiting, ///< Asleep, or awake between blows.
    striking, ///< From its blow until the blow's animation is over.
    reeling, ///< From the hero's blow at it until it has shown the hurt, or the miss.
    falling, ///< Killed: its death animation plays, and what the death brings is yet to come.
    dead, ///< A corpse, searched or not.
};

/// What a monster tells the fight of its part in an exchange.
enum class FightReport {
    blowTaken, ///< It has shown the hero's blow, or his miss.
    turnOver, ///< Its blow is over.
    death,
};

/// A monster: asleep until the hero comes, then his opponent, then a corpse to search.
class BaseEnemy : public BaseInteractiveComponent {
public:
    void configurate(const DbObject& record, bool isKnownRoom) override;
    void action() override;
    void sleep(bool isSleep) override;
    void listNeeds(ContentNeeds& needs) const override;

    virtual void idle();
    /// One blow at the hero. For one that is not native, the kind has already started its animation.
    virtual void attack(bool isNative);
    /// Takes the hero's blow, 0 for a miss, and tells whether it died of it.
    virtual bool attacked(float amount);
    virtual void endAttackItaration() {}
    /// Its turn has come while it cannot strike.
    void passTurn();
    /// The hero's blow is on its way to it.
    void braceForBlow() { enter(EnemyPhase::reeling); }
    /// Its part in the exchange is over without an animation to show it.
    void standDown();
    void addInfoText(std::string_view text);

    EnemyPhase phase() const { return fightPhase; }
    bool isDead() const { return fightPhase == EnemyPhase::falling || fightPhase == EnemyPhase::dead; }
    /// Striking, or reeling from a blow.
    bool isInAttackNow() const { return fightPhase == EnemyPhase::striking || fightPhase == EnemyPhase::reeling; }
    /// Its corpse leaves another monster in the room, so its death does not end the fight, nor free the hero.
    virtual bool toLockHeroAfterDeath() const { return false; }

    Event<BaseEnemy&> onDeath_evnt;
    std::string enemyType;
    std::string zoneName; ///< Its picture in the attack window.
    std::vector<float> zonesPercents;
    std::vector<float> zonesDamageMods;
    float baseHealth = 0;
    float health = 0;
    float damage = 0; ///< Of its next blow.
    int exp = 0;
    bool isCanAttackNow = true;
    bool isMissedLastHit = false;
    Random rnd; ///< Its special blows, flights and idles; a test loads them.

protected:
    static constexpr std::string_view newbornKind = "enemy_3";
    static constexpr std::string_view muteSound = "enemy_mute";
    // What each kind sends after its own name, as "enemy_1_hit".
    static constexpr std::string_view idleSound = "_idle";
    static constexpr std::string_view blowSound = "_hit";
    static constexpr std::string_view hardBlowSound = "_hit2";
    static constexpr std::string_view hurtSound = "_hurt";
    static constexpr std::string_view deathSound = "_death";
    static constexpr std::string_view entranceSound = "_appearance";
    static constexpr std::string_view bodyPath = "main"; ///< Where every monster's template has its skeleton.

    void onCreated() override {} // Its template has the collider, and `configurate` does the rest.
    void createClickZone() override;

    virtual void getDrop();
    virtual void changeState(std::string_view stateName, bool isLoop);
    virtual void onAttackComplete();
    virtual void showHurt();
    virtual void death();
    /// The fight and the room hear of its death once it has fallen, rather than as it begins to fall.
    virtual bool isCountedWhenFallen() const { return false; }
    /// The death animation is over, in the fight.
    virtual void afterDeath() { becomeCorpse(); }
    /// What the dead monster leaves: by default a corpse to search.
    virtual void becomeCorpse();
    /// Its pictures in the attack window.
    virtual std::vector<std::string> zoneLayouts() const { return {name()}; }

    /// Starts the kind's second blow, which does a multiple of its native damage.
    void attackHard(float multiple);
    /// The one way it tells the fight how its part goes.
    void report(FightReport what);
    void addAttackedDamageText(float amount);
    void endDodge();
    void sendEventAboutDeath() { onDeath_evnt.raise(*this); }
    void makeSearchable();
    bool isDying() const;
    /// He watches it fall or run off, and takes no clicks until it lets him go.
    void holdHero();
    /// Takes its hold off him; another's may still keep him.
    void releaseHero();
    void CharacterChangeWeapon();

    /// Null turns the clicks off.
    void switchClickZone(const BoxCollider* area);
    void checkClickZone(bool isSleep);
    void flipX();
    void startShrinkingShadow();
    /// "_hit" sends "enemy_1_hit".
    void ownSound(std::string_view suffix);
    /// For `listNeeds`: the events of `ownSound` with those suffixes.
    void needsOwnSounds(ContentNeeds& needs, std::initializer_list<std::string_view> suffixes) const;
    /// For `listNeeds`: animations of its body, which the turns of a fight wait on.
    static void needsAnimations(ContentNeeds& needs, std::initializer_list<std::string_view> names)
    {
        needs.animations(bodyPath, names);
    }
    /// True in `percent` of 101 cases.
    bool rolls(int percent) { return rnd.next(101) < percent; }

    GameObject& room() const;
    RoomTrigger& roomTrigger() const;
    /// Whether the hero stands in the room of that trigger and is not about to leave.
    static bool heroStandsIn(const RoomTrigger& trigger);

    Ref<BaseSkeletonAnimation> animationGraphix;
    Ref<BoxCollider> clickZoneAttack;
    Ref<BoxCollider> clickZoneDead;

private:
    void enter(EnemyPhase next);
    void initialize();
    void readZones(const DbObject& kind);
    void showStoredState();
    void searchCorpse();
    void onAttackMoment();
    void finishBlow();
    void finishDying();
    void settleDeath();
    void settleStoredDeath();
    void giveWhatDeathBrings();
    void onAttackedByHeroComplete();
    void wake();
    void doze();
    void destroyShadow();
    GameObject* shadow() const;
    Routine shrinkShadow();

    RoutineHandle shadowRoutine;
    EnemyPhase fightPhase = EnemyPhase::waiting;
    float nativeDamage = 0;
    bool isShowWeapon = false;
    bool isInitialized = false;
};

} // namespace vantor
