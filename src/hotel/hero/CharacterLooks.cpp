// The hero's animations, his shadow and the texts that float over him.

#include "core/localization/LanguageManager.h"
#include "engine/audio/EventSounds.h"
#include "engine/graphics/Clip.h"
#include "hotel/building/Pathfinder.h"
#include "hotel/building/Places.h"
#include "hotel/effects/BaseSkeletonAnimation.h"
#include "hotel/effects/FloatingText.h"
#include "hotel/hero/Character.h"
#include "hotel/hero/WeaponsControl.h"

namespace vantor {
namespace {

// One row for each direction that checkYDirection() can get: it indexes gaits by direction + 1, so
// the order of the rows matters.
struct Gait {
    Character::ActionState state;
    const char* animation;
    const char* sound;
};

/// Down the stairs, level and up.
constexpr std::array<Gait, 3> gaits{{
    {Character::ActionState::walk_stairs_down, "walk_stairs_down", "hero_walk_down"},
    {Character::ActionState::walk, "walk", "hero_walk"},
    {Character::ActionState::walk_stairs_up, "walk_stairs_up", "hero_walk_up"},
}};

} // namespace

// A state found in gaits walks; idle, hit and hurt have methods of their own; none is only
// recorded. Any other state ends in the last branch, where all but death_hungry play
// "death_battle", so a new state needs a branch before it. isHard does not reach hit and hurt,
// which always play hard.
void Character::changeState(ActionState state, bool isHard)
{
    actionState = state;
    if (const auto gait = std::ranges::find(gaits, state, &Gait::state); gait != gaits.end())
        playWalk(gait->animation, gait->sound, isHard);
    else if (state == ActionState::idle)
        playIdle(isHard);
    else if (state == ActionState::hit)
        playHit();
    else if (state == ActionState::hurt)
        playHurt();
    else if (state != ActionState::none)
        play(state == ActionState::death_hungry ? "death_hungry" : "death_battle", false, isHard);
}

// Keeps currentState in step with the skeleton for playWalk(), which compares with it.
// WeaponsControl calls changeAnimation() itself and leaves currentState as it was.
void Character::play(const std::string& animation, bool isLoop, bool isHard)
{
    animationGraphix->changeAnimation(animation, isLoop, isHard);
    currentState = animation;
}

void Character::playIdle(bool isHard)
{
    if (isNearEnemy && !isReadyForAttack && !isRunningAway()) {
        changeWeapon(weaponsControl->currentWeaponName()); // Comes back here once it is drawn.
        return;
    }
    // With a weapon type of "cold" he plays "cold_idle" beside an enemy, and plain "idle"
    // elsewhere.
    play(isNearEnemy ? weaponsControl->currentWeaponType + "_idle" : "idle", true, isHard);
    eventSounds->send("hero_idle");
    // Not reached when the weapon has to be drawn first, so a finished flight is put behind him
    // only once he really stands idle.
    standsAfterFlight();
}

void Character::playWalk(const std::string& animation, std::string_view sound, bool isHard)
{
    // Whatever waited for the end of another animation must not go off at the end of a stride.
    animationGraphix->onAnimationFinished_evnt.removeAll(this);
    // Asked before play() overwrites currentState: a gait that goes on makes no second sound.
    if (currentState != animation)
        eventSounds->send(sound);
    // Makes the next playIdle() beside an enemy draw the weapon again.
    isReadyForAttack = false;
    // Also drops a half-finished weapon motion, which would otherwise count as complete when
    // another animation ends.
    weaponsControl->hideWeapon();
    play(animation, true, isHard);
}

void Character::playHit()
{
    play(weaponsControl->currentWeaponType + "_hit", false, true);
    eventSounds->send(weaponsControl->soundOf("hit"));
}

void Character::playHurt()
{
    const std::string& weaponType = weaponsControl->currentWeaponType;
    play(weaponType.empty() ? "hurt" : weaponType + "_hurt", false, true);
    eventSounds->send("hero_hurt");
    // Leads back to idle once the animation ends; if he walks off before that, playWalk() removes
    // it.
    animationGraphix->onAnimationFinished_evnt.addUnique(this, &Character::hurtIsComplete);
}

void Character::hurtIsComplete()
{
    // Removed first, so that the end of a later animation does not send him to idle again.
    animationGraphix->onAnimationFinished_evnt.remove(this, &Character::hurtIsComplete);
    changeState(ActionState::idle);
}

void Character::checkYDirection(int direction)
{
    // Takes -1, 0 or 1: -1 picks row 0, the stairs down. at() throws for anything else.
    const Gait& gait = gaits.at(direction + 1);
    // A gait that is already playing is left alone, so this can be called repeatedly without
    // restarting it.
    if (animationGraphix->animationName() != gait.animation)
        changeState(gait.state);
}

void Character::checkFlipX(bool faceLeft)
{
    animationGraphix->changeFlipX(faceLeft);
}

GameObject& Character::shadow() const
{
    return animationGraphix->connectedAnimation->object();
}

void Character::clearShadowMasks()
{
    for (GameObject* mask : object().child("shadow_masks").children())
        mask->setActive(false);
    shadowClip->setEnabled(false);
}

void Character::checkShadowMasks()
{
    // Clearing first leaves at most one mask on. Without a way point, or a mask for its room, the
    // shadow stays unclipped.
    clearShadowMasks();
    const GameObject* room = pathfinder->currentWayPoint ? pathfinder->currentWayPoint->parent() : nullptr;
    GameObject* mask = room ? object().find("shadow_masks/" + roomWordOf(room->name()) + "_room_mask") : nullptr;
    if (!mask)
        return;
    mask->setActive(true);
    const Clip& walls = mask->require<Clip>();
    shadowClip->center = walls.center;
    shadowClip->size = walls.size;
    // Enabled last, when the clip already has the bounds of this room's mask and not those of the
    // room before.
    shadowClip->setEnabled(true);
}

void Character::addInfoText(std::string_view text, bool isPoisoned)
{
    if (isPoisoned)
        FloatingText::showPoison(object(), text);
    else
        FloatingText::showInfo(object(), text);
}

void Character::addExperienceText(int points)
{
    addInfoText(fmt::format("+{} {}", points, localize("exp")));
}

void Character::addLostItemInfo(std::string_view identity)
{
    FloatingText::showLostItem(object(), identity);
}

} // namespace vantor
