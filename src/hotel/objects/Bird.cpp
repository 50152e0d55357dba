/*
 * Runs a bird that first arrives and can then be picked up once for loot. Its state goes from
 * "unknown" through "not_used" to "used": `configurate` sets up picture, cursor and usability for
 * whichever state it finds, `show` makes the first step a second after waking, and `action` makes
 * the second.
 */
#include "hotel/objects/Bird.h"

#include "core/services/AchievementsManager.h"
#include "engine/input/BoxCollider.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "hotel/effects/UI_PC_ClickZone.h"

namespace vantor {

namespace {

constexpr std::string_view notArrivedState = "unknown";
constexpr float arrivalSeconds = 1;
constexpr std::string_view arrivalSound = "bird_in_window";

} // namespace

void Bird::createHoverHighlights()
{
    // The base adds a collider if there is none, so it must run before the box is set.
    BaseInteractiveComponent::createHoverHighlights();
    BoxCollider& box = object().require<BoxCollider>();
    box.center = {-28, 9, -2.2f};
    box.size = {30, 25};
}

void Bird::configurate(const DbObject& dbObject, bool isKnownRoom)
{
    BaseInteractiveComponent::configurate(dbObject, isKnownRoom);
    object().localPosition.z -= 0.01f;
    anim = object().require<SkeletonAnimation>();

    const bool isComing = state() == notArrivedState;
    const bool isLying = state() == notUsedState;
    anim->play(isComing ? "animation" : "dead_bird", false);
    anim->setEnabled(isLying);
    clickZone->cursorState = isLying ? "hand" : "arrow";
    // A bird still to come counts as active though its picture is off; `action` turns clicks away
    // until `show` has run.
    isActive = isComing || isLying;
    if (!isActive)
        nonActive();
}

void Bird::sleep(bool isSleep)
{
    BaseInteractiveComponent::sleep(isSleep);
    // Dropping a pending arrival first means that at most one is waiting, and that falling asleep
    // stops it until the next waking.
    cancelCalls(&Bird::show);
    if (!isSleep && state() == notArrivedState)
        callAfter(arrivalSeconds, &Bird::show);
}

void Bird::show()
{
    setState(notUsedState);
    anim->setEnabled(true);
    clickZone->cursorState = "hand";
    playSound(arrivalSound);
}

void Bird::action()
{
    // Taken before it had come, it would come all the same and could be taken again.
    if (!isUsable() || state() == notArrivedState)
        return;

    unlockAchievement(Achievement::BirdPickedUp);
    clickZone->cursorState = "arrow";
    giveLoot();
    useUp();
    anim->setEnabled(false);
}

void Bird::listNeeds(ContentNeeds& needs) const
{
    BaseInteractiveComponent::listNeeds(needs);
    needsLoot(needs);
    needsSounds(needs, {arrivalSound});
    needs.component("SkeletonAnimation");
    needs.animations(".", {"animation", "dead_bird"});
}

} // namespace vantor
