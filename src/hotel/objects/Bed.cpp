/*
 * Offers the sleep cursor and posts a notification on each click, without the base class's check
 * of `isUsable` or its notice to the quests.
 */
#include "hotel/objects/Bed.h"

#include "core/events/NotificationCenter.h"
#include "hotel/effects/UI_PC_ClickZone.h"

namespace vantor {

void Bed::createClickZone()
{
    BaseInteractiveComponent::createClickZone();
    clickZone->cursorState = "sleep";
    clickZone->specialActionState = "sleep";
}

void Bed::action()
{
    post(Notifications::UI_SHOW_SLEEPING_MANAGER, this);
}

} // namespace vantor
