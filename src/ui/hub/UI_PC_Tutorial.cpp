/*
 * Shows one tutorial page at a time and closes it by the OK button. Each show starts a short
 * timeout, during which `close` ignores the click.
 */
#include "ui/hub/UI_PC_Tutorial.h"

#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"

namespace vantor {

void UI_PC_Tutorial::describe(Fields& fields)
{
    fields("attack", attack);
    fields("hunger", hunger);
    fields("craft", craft);
    fields("markers", markers);
    fields("okButton", okButton);
}

void UI_PC_Tutorial::onCreated()
{
    okButton->onClick.add(this, &UI_PC_Tutorial::close);
}

void UI_PC_Tutorial::show(GameObject* page, bool& isNotShowed)
{
    isTimeoutNow = true;
    callAfter(1, &UI_PC_Tutorial::stopTimeout);
    isNotShowed = false;
    // Pages share one window, so the last one goes before the next appears.
    hidePages();
    currentTutorial = page;
    currentTutorial->setActive(true);
}

void UI_PC_Tutorial::hidePages()
{
    for (const auto& page : {attack, hunger, craft, markers})
        page->setActive(false);
}

void UI_PC_Tutorial::close()
{
    if (isTimeoutNow)
        return;
    hidePages();
    post(Notifications::UI_HIDE_TUTORIAL, this);
    // `hidePages` leaves currentTutorial set, so the page just closed is still known here. Closing
    // the craft page goes on to open the inventory, after the tutorial is announced as hidden.
    if (currentTutorial.get() == craft.get())
        post(Notifications::SHOW_INVENTORY, this);
}

} // namespace vantor
