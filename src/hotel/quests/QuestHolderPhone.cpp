#include "hotel/quests/QuestHolderPhone.h"

#include "hotel/objects/UI_PC_ClickZone.h"
#include "hotel/quests/QuestsManager.h"
#include "platform/Device.h"

namespace vantor {

void QuestHolderPhone::createHoverHighlights()
{
    BaseInteractiveComponent::createHoverHighlights();
    object().localPosition.z -= 2; // In front of whatever it lies on.
}

void QuestHolderPhone::configurate(const DbObject& dbObject, bool isKnownRoom)
{
    BaseInteractiveComponent::configurate(dbObject, isKnownRoom);
    setRinging(false);
    isActive = state() != usedState;
    if (!isActive)
        object().setActive(false);
}

void QuestHolderPhone::sleep(bool isSleep)
{
    BaseInteractiveComponent::sleep(isSleep);
    setRinging(!isSleep && state() == notUsedState);
}

void QuestHolderPhone::update()
{
    if (clickZone && clickZone->isActive && state() == notUsedState)
        device::vibrate();
}

void QuestHolderPhone::action()
{
    BaseInteractiveComponent::action();
    setRinging(false);
    setState(usedState);
    QuestsManager::getI().startNextQuest(floorNum);
    object().setActive(false);
}

void QuestHolderPhone::setRinging(bool isRinging)
{
    playSound(isRinging ? "phone_vibro_on" : "phone_vibro_off");
    object().child("anim").setActive(isRinging);
}

} // namespace vantor
