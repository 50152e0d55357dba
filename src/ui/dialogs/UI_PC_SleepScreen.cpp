/*
 * Asks EventsManager for the night's event when enabled and shows its text, red for a bad one and
 * green otherwise. The event is carried out only on the first press, after which the screen is
 * closed and destroyed.
 */
#include "ui/dialogs/UI_PC_SleepScreen.h"

#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "core/localization/Blanks.h"
#include "core/localization/LanguageManager.h"
#include "engine/input/Input.h"
#include "hotel/progression/EventsManager.h"
#include "ui/common/Palette.h"

namespace vantor {

void UI_PC_SleepScreen::describe(Fields& fields)
{
    fields("eventText", eventText);
    fields("lossText", lossText);
}

void UI_PC_SleepScreen::onEnabled()
{
    auto& events = EventsManager::getI();
    events.requestEvent();
    eventText->text = events.currentEventText;
    eventText->color = events.isBad ? Color::bytes(223, 64, 64) : Palette::green;

    lossText->object().setActive(!events.unnamedLoss.empty());
    if (!events.unnamedLoss.empty()) {
        lossText->text = localize("night_took");
        fillBlank(lossText->text, localize("InventoryItemName: " + events.unnamedLoss));
    }
}

void UI_PC_SleepScreen::update()
{
    if (!Input::get().wasAnyPressed())
        return;
    EventsManager::getI().doEvent();
    // The hub is told before the destruction, since its handler still switches the overlay off and
    // takes it from the open windows.
    post(Notifications::UI_HIDE_SLEEP_SCREEN, this);
    object().parent()->destroy();
}

} // namespace vantor
