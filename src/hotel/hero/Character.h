#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Random.h"
#include "hotel/hero/CharacterData.h"
#include "hotel/hero/HeroHolds.h"

namespace vantor {

class AreaObjects;
class BaseEnemy;
class BaseSkeletonAnimation;
class CharacterEffectsManager;
class Clip;
class EventSounds;
class FightingManager;
class Pathfinder;
class RoomTrigger;
class Talker;
class WeaponsControl;

/// The hero. His implementation is split by subject over the Character*.cpp files.
class Character final : public Component {
public:
    enum class ActionState {
        none,
        idle,
        walk,
        walk_stairs_down,
        walk_stairs_up,
        hit,
        hurt,
        death_hungry,
        death_battle,
    };

    /// Null outside the house. See also `hero()`.
    static Character* getInstance();
    static bool IsNull() { return !getInstance(); }

    CharacterData& model();
    /// In the basement he can lose neither health nor food.
    bool IsLockHP();

    // Looks
    ActionState state() const { return actionState; }
    void changeState(ActionState state, bool isHard = false);
    void walk() { changeState(ActionState::walk); }
    void checkFlipX(bool faceLeft);
    void checkShadowMasks();
    void clearShadowMasks();
    void addInfoText(std::string_view text, bool isPoisoned = false);
    void addExperienceText(int points);
    void addLostItemInfo(std::string_view identity);

    // Moves
    void setCurrentWayPoint(GameObject* waypoint);
    void goToRoom(GameObject* room);
    void onMovingEnded();
    /// From the click that ends a fight until he sets off, after the parting blows. The room that he clicked waits
    /// meanwhile in his walker's `currentArea`.
    bool isRunningAway() const { return flight == Flight::partingBlows; }
    /// He is running away, or has given it up or set off and has yet to stand idle again.
    bool isGoAway() const { return flight != Flight::none; }
    /// A new blow of his drops the room that he meant to run to.
    void giveUpRunningAway();
    /// Whether blows are being exchanged. Clicks on rooms and changes of weapon are ignored meanwhile.
    bool isInExchange() const;
    /// Whether the fight keeps him where he is: blows are being exchanged, or he waits out the parting blows. Every
    /// gate of his moves asks this.
    bool isHeldByFight() const { return isInExchange() || isRunningAway(); }
    /// Looks whether his room holds a live monster, and notes the answer in `isNearEnemy`.
    bool recheckNearEnemy();
    /// Room clicks are ignored while any hold is on him or he is running away.
    bool isLockedForMoving() const { return holds.any() || isRunningAway(); }
    void hold(Hold hold, const void* holder = nullptr) { holds.take(hold, holder); }
    void letGo(Hold hold, const void* holder = nullptr) { holds.release(hold, holder); }

    // Body
    void eat(std::string_view identity, bool isPoison);
    void useMedical(std::string_view identity);
    void poisoned();

    // Weapons
    void changeWeapon(std::string weapon);
    void weaponChangedByInventory(const DbObject& item);
    void showWeapon();
    /// Calls off the putting away of his weapon.
    void ClearWeaponOutEvent();

    // Fight
    void attacked(float damage);
    void afterAttacked();
    /// His side of the end of a fight; `FightingManager::endFight` ends it.
    void fightingIsEnded();
    /// Whether a fight is on. The lift and the teleport wait until it is over.
    bool isInFight() const;

    Ref<Pathfinder> pathfinder;
    Ref<BaseSkeletonAnimation> animationGraphix;
    Ref<WeaponsControl> weaponsControl;
    Ref<FightingManager> fightingManager;
    Ref<Talker> talker;
    Ref<EventSounds> eventSounds;

    std::string currentState = "idle"; ///< The last animation that `changeState` asked for.
    std::string currentGlobalTrack{gameplayTrack};
    bool isMovingDelayNow = false; ///< A room click was taken a moment ago.
    bool isReadyForAttack = false;
    bool isNearEnemy = false;
    bool isNearBoss = false;
    bool firstRoomFlag = false; ///< The first room of a scene has been entered; it costs no food.
    Random rnd; ///< What his meals do to him; a test loads them.

private:
    static constexpr std::string_view gameplayTrack = "gameplay";
    static constexpr std::string_view fightingTrack = "fighting";

    void onCreated() override;
    void onStart() override;
    void listenToEvents();
    void gameplaySpeedChanged(Object* sender);
    void playTrack(std::string_view track);
    void changeTrack(std::string_view track);
    bool isInRoom(std::string_view roomWord);

    void play(const std::string& animation, bool isLoop, bool isHard);
    void playIdle(bool isHard);
    void playWalk(const std::string& animation, std::string_view sound, bool isHard);
    void playHit();
    void playHurt();
    void hurtIsComplete();
    void checkYDirection(int direction);
    GameObject& shadow() const;

    bool walkTo(GameObject& room);
    void runAwayTo(GameObject& room);
    void heroCanGoAfterRunningFromEnemies();
    void standsAfterFlight();
    void stayInRoom();
    void movingDelayIsOver() { isMovingDelayNow = false; }
    void checkFloorAndWaypoint(const std::string& floorName, const std::string& roomName);
    void lockedRoomClicked(Object* sender);
    GameObject* findOnFloor(std::string_view name);
    RoomTrigger* doorTrigger();
    AreaObjects* roomWithEnemy();

    void hungeIteration();
    void hunge();
    void loseHealth(float amount);
    void checkStats();
    void death();
    void newLevelText();

    void weaponChangedByChanger(Object* sender);
    void weaponIsChanged();
    void weaponIsOut();

    void enemyInRoom(Object* sender);
    void noEnemyInRoom();
    void attack();
    void heroAttackMoment();
    void attackEnd();
    void heroAttackIsEnded();

    /// How far he is in running away from a fight; only his moves (CharacterMoves.cpp) change it. While it is at the
    /// parting blows it holds him as a hold would.
    enum class Flight { none, partingBlows, done };

    Ref<CharacterData> _model;
    HeroHolds holds;
    Flight flight = Flight::none;
    Ref<CharacterEffectsManager> effectsManager;
    Ref<Clip> shadowClip;
    RoutineHandle shadowRoutine;
    ActionState actionState = ActionState::none;
    int enemyMissedCounter = 0;
};

/// The hero, where there must be one; a GameError otherwise.
Character& hero();

} // namespace vantor
