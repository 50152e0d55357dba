// The hero's side of a fight: meeting monsters, his weapon, striking and being struck.

#include "core/events/NotificationCenter.h"
#include "core/saves/SettingsManager.h"
#include "core/services/AchievementsManager.h"
#include "hotel/building/AreaObjects.h"
#include "hotel/building/Pathfinder.h"
#include "hotel/building/Places.h"
#include "hotel/effects/BaseSkeletonAnimation.h"
#include "hotel/effects/CharacterEffectsManager.h"
#include "hotel/effects/FloatingText.h"
#include "hotel/effects/WallShadow.h"
#include "hotel/fight/FightingManager.h"
#include "hotel/hero/Character.h"
#include "hotel/hero/WeaponChoice.h"
#include "hotel/hero/WeaponsControl.h"

namespace vantor {
namespace {

constexpr int markersTutorial = 0;
constexpr int attackTutorial = 2;
constexpr int dodgesForAchievement = 3;

bool isTutorialDue(int id)
{
    SettingsManager& settings = SettingsManager::getI();
    return settings.isTutorialOn() && settings.letMeShowTutorial(id);
}

// The shadow is taken by value so that the coroutine keeps its own Ref while it is suspended. It
// shrinks one step a frame, and ends early if something else hides the shadow.
Routine fadeShadow(Ref<GameObject> shadow)
{
    while (shadow->isActive() && WallShadow::shrink(*shadow) > WallShadow::smallestScale)
        co_await nextFrame();
    shadow->setActive(false);
}

} // namespace

using namespace Notifications;

void Character::enemyInRoom(Object* sender)
{
    AreaObjects& contents = senderAs<AreaObjects>(sender);
    GameObject& room = contents.object();
    if (isTutorialDue(attackTutorial))
        post(UI_SHOW_TUTORIAL_ATTACK, this);
    // The fade from noEnemyInRoom may still be running, and would shrink the shadow while this one
    // grows it.
    shadowRoutine.stop();
    shadowRoutine = startRoutine(WallShadow::grow(shadow()));
    // On the stairs he reaches the monster's floor before any of its rooms. The room that he left is on the floor that
    // he left: stored with this floor, it would name a place where he never was, perhaps behind a locked door.
    const std::string& floorName = room.parent()->name();
    if (model().floorName() != floorName)
        model().setRoomName(room.name());
    // Has to follow the comparison above, which needs the floor stored until now.
    model().setFloorName(floorName);

    // A hero on the move is sent to the standing point of the monster's room, unless he is heading
    // there already. The hold then keeps room clicks from steering him elsewhere.
    if (pathfinder->isMoving) {
        if (pathfinder->targetWayPoint != room.find(standingPointName)) {
            logInfo("go to enemy room");
            walkTo(room);
        }
        hold(Hold::walk);
    }
    showWeapon();
    post(SHOW_WEAPONS_CHANGER, this);
    fightingManager->meetEnemies(contents.enemies);
    changeTrack(fightingTrack);
    // In the centre room he turns to the right, but not while he is running away, when his
    // direction belongs to his flight.
    if (isInRoom("center") && !isRunningAway())
        checkFlipX(false);
}

void Character::noEnemyInRoom()
{
    shadowRoutine.stop();
    shadowRoutine = startRoutine(fadeShadow(shadow()));
    if (isTutorialDue(markersTutorial))
        post(UI_SHOW_TUTORIAL_MARKERS, this);
}

void Character::showWeapon()
{
    // Must be set before changeWeapon is called, which otherwise would just note the weapon's name
    // and draw nothing.
    isNearEnemy = true;
    ClearWeaponOutEvent();
    if (currentState.find("idle") != std::string::npos)
        changeWeapon(weaponsControl->currentWeaponName());
}

void Character::changeWeapon(std::string weapon)
{
    // The choice is stored in every case. If no monster is near, or he is walking or putting a
    // weapon away, only the name is passed on and nothing is drawn now.
    model().setCurrentWeapon(weapon);
    if (!isNearEnemy || pathfinder->isMoving || weaponsControl->isPuttingAway()) {
        weaponsControl->setCurrentWeaponName(weapon);
        return;
    }
    // Subscribed before the change begins, so that an event raised during the call is not missed.
    // addUnique keeps a second change, made before the first is done, from subscribing twice.
    weaponsControl->onWeaponIsChanged_evnt.addUnique(this, &Character::weaponIsChanged);
    weaponsControl->changeWeapon(weapon);
    // There was nothing to draw, and so there is nothing to wait for.
    if (weaponsControl->isInHand() && !isReadyForAttack)
        weaponIsChanged();
}

void Character::weaponIsChanged()
{
    weaponsControl->onWeaponIsChanged_evnt.remove(this, &Character::weaponIsChanged);
    // While he waits out the parting blows, a drawn weapon does not make him ready to strike.
    isReadyForAttack = !isRunningAway();
    changeState(ActionState::idle);
}

void Character::weaponChangedByChanger(Object* sender)
{
    if (!isInExchange())
        changeWeapon(senderAs<WeaponChoice>(sender).currentWeaponName);
}

void Character::weaponChangedByInventory(const DbObject& item)
{
    if (isInExchange())
        return;
    model().useWeapon(item);
    changeWeapon(model().currentWeapon());
}

// A blow runs in three steps: this one starts the hit animation, heroAttackMoment answers the
// event inside it, and attackEnd answers its finish. The two handlers remove themselves when
// called, so later animations do not set them off again.
void Character::attack()
{
    weaponsControl->holdWeapon();
    animationGraphix->onAnimationEvent_evnt.addUnique(this, &Character::heroAttackMoment);
    changeState(ActionState::hit);
}

void Character::heroAttackMoment()
{
    animationGraphix->onAnimationEvent_evnt.remove(this, &Character::heroAttackMoment);
    post(HERO_ATTACK_MOMENT, this);
    // Subscribed only now, so that the finish of an earlier animation is not taken for the end of
    // this blow.
    animationGraphix->onAnimationFinished_evnt.addUnique(this, &Character::attackEnd);
}

void Character::attackEnd()
{
    animationGraphix->onAnimationFinished_evnt.remove(this, &Character::attackEnd);
    // If the fight is already over he is left as he is, and weaponIsOut brings him to idle once
    // the weapon is away.
    if (fightingManager->fightingIsBegin())
        changeState(ActionState::idle);
}

void Character::attacked(float damage)
{
    logInfo("attacked");
    FloatingText::showDamage(object(), damage);
    // Counts misses in a row, and any damage starts it over: blows of 0, 0, 5 and 0 give 1, 2, 0
    // and 1. The third miss running earns the achievement.
    enemyMissedCounter = damage == 0 ? enemyMissedCounter + 1 : 0;
    if (enemyMissedCounter >= dodgesForAchievement)
        unlockAchievement(Achievement::ThreeDodgesInARow);
    model().setHealth(model().health() - damage);
    post(UPDATE_CHARACTER_STATS, this);
    // On the move he loses health but does not flinch, and afterAttacked is not called, so his
    // walk goes on.
    if (pathfinder->isMoving)
        return;
    // A miss draws no blood and no hurt animation, yet the exchange still goes on to
    // afterAttacked.
    if (damage != 0) {
        effectsManager->playEffect(CharacterEffectsManager::blood);
        changeState(ActionState::hurt);
    }
    afterAttacked();
}

void Character::fightingIsEnded()
{
    // The finish of the animation now playing should lead to heroAttackIsEnded and no longer to
    // attackEnd. When he is running away, neither is left waiting for it.
    animationGraphix->onAnimationFinished_evnt.remove(this, &Character::attackEnd);
    if (!isRunningAway())
        animationGraphix->onAnimationFinished_evnt.addUnique(this, &Character::heroAttackIsEnded);
    post(HIDE_WEAPONS_CHANGER, this);
    // A floor without a centre room has no hall to check around.
    if (GameObject* hall = findOnFloor(centerRoomName))
        post(CHECK_ROOMS_AROUND_FOR_LOCK, hall);
}

bool Character::isInFight() const
{
    return fightingManager->fightingIsBegin();
}

void Character::heroAttackIsEnded()
{
    // Drops every handler of his for this event, this one included. Putting the weapon away then
    // leads to weaponIsOut, which listenToEvents subscribed for good.
    animationGraphix->onAnimationFinished_evnt.removeAll(this);
    post(HERO_ATTACK_IS_ENDED, this);
    weaponsControl->outWeapon();
    changeTrack(gameplayTrack);
}

void Character::weaponIsOut()
{
    isReadyForAttack = false;
    // From here changeWeapon only notes a choice again instead of drawing the weapon.
    isNearEnemy = false;
    changeState(ActionState::idle);
}

void Character::ClearWeaponOutEvent()
{
    // Covers the time before the putting away begins, when it is still waiting for an animation to
    // finish. The branch below covers the time after, when the weapon is already on its way out
    // and is hidden at once.
    animationGraphix->onAnimationFinished_evnt.remove(this, &Character::heroAttackIsEnded);
    if (weaponsControl->isPuttingAway()) {
        weaponsControl->hideWeapon();
        // isNearEnemy is left alone, unlike in weaponIsOut, because showWeapon has set it just
        // before calling this.
        isReadyForAttack = false;
        changeState(ActionState::idle);
    }
}

} // namespace vantor
