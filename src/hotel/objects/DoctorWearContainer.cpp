/*
 * A click puts the hero in the "med" skin, shows the locker as emptied and writes "True" to the
 * preference that the secret ending sets back to "False".
 */
#include "hotel/objects/DoctorWearContainer.h"

#include "engine/Runtime.h"
#include "engine/graphics/Sprite.h"
#include "hotel/effects/BaseSkeletonAnimation.h"
#include "hotel/effects/UI_PC_ClickZone.h"
#include "hotel/hero/Character.h"

namespace vantor {
namespace {

constexpr std::string_view emptyLocker = "storage_locker_used";

} // namespace

void DoctorWearContainer::action()
{
    logInfo("{}", boolText(isActive));
    if (!isActive)
        return;

    isActive = false;
    // The click zone keeps a flag of its own, so both are cleared; the object's flag alone makes a
    // second call return at the top.
    clickZone->isActive = false;
    hero().animationGraphix->changeSkin("med");
    object().require<Sprite>().setSprite(emptyLocker);
    preferences().setString(doctorWearPreference, "True");
}

void DoctorWearContainer::listNeeds(ContentNeeds& needs) const
{
    BaseInteractiveComponent::listNeeds(needs);
    needs.component("Sprite");
    needs.sprite("objects", emptyLocker);
}

} // namespace vantor
