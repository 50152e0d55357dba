/*
 * A click posts a request to show the inventory without running the base action, and the click
 * zone carries the "craft" action.
 */
#include "hotel/objects/Workbranch.h"

#include "core/events/NotificationCenter.h"
#include "hotel/effects/UI_PC_ClickZone.h"

namespace vantor {

void Workbranch::createClickZone()
{
    BaseInteractiveComponent::createClickZone();
    clickZone->specialActionState = "craft";
}

void Workbranch::action()
{
    post(Notifications::SHOW_INVENTORY, this);
}

} // namespace vantor
