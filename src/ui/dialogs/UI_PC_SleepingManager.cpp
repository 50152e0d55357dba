/*
 * Runs the choice of sleeping hours. Every change goes through setHours, which refreshes the
 * label, the sleep button and the planned outcome together, so that sleep can hand over the very
 * plan the player was shown.
 */
#include "ui/dialogs/UI_PC_SleepingManager.h"

#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "hotel/hero/Character.h"
#include "hotel/hero/Talker.h"
#include "hotel/progression/EventsManager.h"
#include "ui/hub/GameUI_PC.h"

namespace vantor {
namespace {

constexpr int hourChoices = 11;

} // namespace

void UI_PC_SleepingManager::describe(Fields& fields)
{
    fields("plusButton", plusButton);
    fields("minusButton", minusButton);
    fields("closeButton", closeButton);
    fields("sleepButton", sleepButton);
    fields("hours_txt", hours_txt);
}

void UI_PC_SleepingManager::onCreated()
{
    plusButton->onClick.add(this, [this] { setHours(numOfHours + 1); });
    minusButton->onClick.add(this, [this] { setHours(numOfHours - 1); });
    closeButton->onClick.add(this, &UI_PC_SleepingManager::close);
    sleepButton->onClick.add(this, &UI_PC_SleepingManager::sleep);
}

void UI_PC_SleepingManager::onEnabled()
{
    hero().talker->stop();
    setHours(0);
}

void UI_PC_SleepingManager::update()
{
    if (GameUI_PC::takeEscape(*this))
        close();
}

void UI_PC_SleepingManager::setHours(int hours)
{
    // Wraps round at both ends: 10 plus 1 gives 11 % 11 = 0, and 0 minus 1 gives 10 % 11 = 10.
    // Without the added hourChoices the latter would be -1.
    numOfHours = (hours + hourChoices) % hourChoices;
    hours_txt->text = std::to_string(numOfHours);
    sleepButton->object().setActive(numOfHours > 0);

    planned = EventsManager::planSleep(numOfHours);
    numOfFood = planned.food;
    numOfHealth = planned.health;
    // Posted last, so that listeners read the new numOfFood and numOfHealth.
    post(Notifications::UI_SlEEPING_HOURS_CHANGED, this);
}

void UI_PC_SleepingManager::sleep()
{
    post(Notifications::UI_HIDE_SLEEPING_MANAGER, this);
    post(Notifications::UI_SHOW_SLEEP_SCREEN, this);
    EventsManager::getI().fallAsleep(planned);
}

void UI_PC_SleepingManager::close()
{
    post(Notifications::UI_HIDE_SLEEPING_MANAGER, this);
    post(Notifications::UPDATE_CHARACTER_STATS, this);
}

} // namespace vantor
