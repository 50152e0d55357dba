/*
 * Fills in the inherited confirmation window for one machine: the needed item is read from it, and
 * agreeing pays it before the window closes.
 */
#include "ui/dialogs/UI_PC_TradingMachineSureMenu.h"

#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "hotel/objects/TradingMachine.h"

namespace vantor {

void UI_PC_TradingMachineSureMenu::SetItemID()
{
    needItem = machine->needItemName;
}

void UI_PC_TradingMachineSureMenu::SureAction()
{
    machine->Pay();
    Close();
}

void UI_PC_TradingMachineSureMenu::Close()
{
    post(Notifications::UI_HIDE_TRADING_MACHINE_SURE_MENU, this);
}

} // namespace vantor
