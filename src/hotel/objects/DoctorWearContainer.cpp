#include "hotel/objects/DoctorWearContainer.h"

#include "engine/Runtime.h"
#include "engine/graphics/Sprite.h"
#include "hotel/effects/BaseSkeletonAnimation.h"
#include "hotel/hero/Character.h"
#include "hotel/objects/UI_PC_ClickZone.h"

namespace vantor {

void DoctorWearContainer::action()
{
    logInfo("{}", boolText(isActive));
    if (!isActive)
        return;

    isActive = false;
    clickZone->isActive = false;
    hero().animationGraphix->changeSkin("med");
    object().require<Sprite>().setSprite("storage_locker_used");
    preferences().setString(doctorWearPreference, "True");
}

} // namespace vantor
