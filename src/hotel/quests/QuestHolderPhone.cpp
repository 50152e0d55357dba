/*
 * Runs a quest phone from its first silence to its pick-up. It is set up silent, sleep starts or
 * stops the ringing, and action marks it used, starts a quest and hides it. The saved state keeps
 * a used phone hidden when it is configured again.
 */
#include "hotel/quests/QuestHolderPhone.h"

#include "hotel/effects/UI_PC_ClickZone.h"
#include "hotel/quests/QuestsManager.h"
#include "platform/Device.h"

namespace vantor {
namespace {

constexpr std::string_view ringingSound = "phone_vibro_on";
constexpr std::string_view silentSound = "phone_vibro_off";

} // namespace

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
    // Waking alone is not enough: a phone that has been used stays silent.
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
    if (!isUsable())
        return;
    // The phone is quiet and marked used before the quest starts, so whatever that start sets off
    // finds it already answered.
    setRinging(false);
    setState(usedState);
    QuestsManager::getI().startNextQuest(floorNum);
    object().setActive(false);
}

void QuestHolderPhone::setRinging(bool isRinging)
{
    playSound(isRinging ? ringingSound : silentSound);
    object().child("anim").setActive(isRinging);
}

void QuestHolderPhone::listNeeds(ContentNeeds& needs) const
{
    BaseInteractiveComponent::listNeeds(needs);
    needsSounds(needs, {ringingSound, silentSound});
}

} // namespace vantor
