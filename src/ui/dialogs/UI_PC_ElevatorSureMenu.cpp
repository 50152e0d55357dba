/*
 * Shows the item that a shield needs and carries out the answer. The buttons are joined once at
 * the start, while the item is read from the shield each time the menu is enabled. The virtual
 * steps let a derived menu change the answers under the same buttons.
 */
#include "ui/dialogs/UI_PC_ElevatorSureMenu.h"

#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "core/localization/LanguageManager.h"
#include "hotel/objects/InteractiveElectricityShield.h"

namespace vantor {

void UI_PC_ElevatorSureMenu::describe(Fields& fields)
{
    fields("itemImage", itemImage);
    fields("itemName", itemName);
    fields("yesBtn", yesBtn);
    fields("noBtn", noBtn);
}

void UI_PC_ElevatorSureMenu::Initialize()
{
    noBtn->onClick.add(this, &UI_PC_ElevatorSureMenu::Close);
    yesBtn->onClick.add(this, &UI_PC_ElevatorSureMenu::SureAction);
}

void UI_PC_ElevatorSureMenu::Refresh()
{
    // Comes first, since the picture and the name both use needItem.
    SetItemID();
    itemImage->setSprite(needItem);
    itemName->text = "- " + localize("InventoryItemName: " + needItem);
}

void UI_PC_ElevatorSureMenu::SetItemID()
{
    needItem = shield->needItemName;
}

void UI_PC_ElevatorSureMenu::SureAction()
{
    shield->repair(needItem);
    Close();
}

void UI_PC_ElevatorSureMenu::Close()
{
    post(Notifications::UI_HIDE_ELEVATOR_SURE_MENU, this);
}

} // namespace vantor
