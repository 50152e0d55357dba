/*
 * Runs a television through two separate conditions: whether its lamp has blown and whether it has
 * been used. Waking an unblown set starts a half-second timer that ends in crashLamp, which shows
 * the animation. A click turns the set on for good, and a set that was used before starts out as
 * already blown.
 */
#include "hotel/objects/InteractiveTv.h"

#include "core/services/AchievementsManager.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace vantor {

namespace {

constexpr float lampSeconds = 0.5f;
constexpr std::string_view turnedOn = "tv_on";
constexpr std::string_view turnedOff = "tv_off";
constexpr std::string_view lampSound = "lamp_broken";

} // namespace

void InteractiveTv::configurate(const DbObject& dbObject, bool isKnownRoom)
{
    BaseInteractiveComponent::configurate(dbObject, isKnownRoom);
    tvAnimation = object().child<SkeletonAnimation>("tv_animation");
    tvAnimation->setEnabled(false);
    if (followUsedState()) {
        tvAnimation->play(turnedOn, true);
        // Counting the lamp as blown keeps sleep from starting the timer for a set that is already
        // on.
        isLampCrashed = true;
    }
}

void InteractiveTv::sleep(bool isSleep)
{
    BaseInteractiveComponent::sleep(isSleep);
    // Drops a pending call first, so that the lamp does not blow after the hero has left and two
    // wakings do not queue it twice.
    cancelCalls(&InteractiveTv::crashLamp);
    // The animation is shown only while awake and after the lamp has blown.
    tvAnimation->setEnabled(!isSleep && isLampCrashed);

    if (isSleep)
        playSound(turnedOff);
    else if (!isLampCrashed)
        callAfter(lampSeconds, &InteractiveTv::crashLamp);
    else if (tvAnimation->animationName() == turnedOn)
        playSound(turnedOn);
}

void InteractiveTv::crashLamp()
{
    playSound(lampSound);
    isLampCrashed = true;
    tvAnimation->setEnabled(true);
    // A quick hero may have turned it on already.
    if (isActive)
        tvAnimation->play(turnedOff, false);
}

void InteractiveTv::action()
{
    BaseInteractiveComponent::action();
    if (!isUsable())
        return;

    playSound(turnedOn);
    // Played even if the lamp has not blown yet; crashLamp then leaves this animation running.
    tvAnimation->play(turnedOn, true);
    useUp();
    unlockAchievement(Achievement::TelevisionOn);
}

void InteractiveTv::listNeeds(ContentNeeds& needs) const
{
    BaseInteractiveComponent::listNeeds(needs);
    needsSounds(needs, {turnedOn, turnedOff, lampSound});
    needs.component("SkeletonAnimation", "tv_animation");
    needs.animations("tv_animation", {turnedOn, turnedOff});
}

} // namespace vantor
