/*
 * Posts the one event chosen by its field when the UiItem on the same object is clicked, with
 * itself as the sender. One choice posts nothing and loads the main menu instead.
 */
#include "ui/hub/NotificationButton.h"

#include "core/boot/SceneNames.h"
#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/UiItem.h"

namespace vantor {

void NotificationButton::describe(Fields& fields)
{
    fields("notifyMessage", notifyMessage,
        {"ShowSystemMenu", "HideSystemMenu", "ShowInventory", "HideInventory", "ShowPersInfo", "HidePersInfo",
            "UseInventoryItem", "ShowCraft", "HideCraft", "CraftItems", "ToMainMenu"});
}

void NotificationButton::onCreated()
{
    object().require<UiItem>().onClick.add(this, &NotificationButton::notify);
}

void NotificationButton::notify()
{
    using namespace Notifications;
    // Looked up by the enumerator's value, so the order here must be that of NotifyMessage:
    // ShowCraft is 7, and messages[7] is SHOW_CRAFT. ToMainMenu is 10, past the last entry, and so
    // is caught before the lookup.
    constexpr std::string_view messages[] = {SHOW_SYSTEM_MENU, HIDE_SYSTEM_MENU, SHOW_INVENTORY, HIDE_INVENTORY,
        SHOW_CHARACTER_INFO, HIDE_CHARACTER_INFO, USE_INVENTORY_ITEM, SHOW_CRAFT, HIDE_CRAFT, CRAFT_ITEMS};

    if (notifyMessage == NotifyMessage::ToMainMenu)
        Scenes::loadInBackground(SceneNames::mainMenuLoader);
    else
        post(messages[static_cast<int>(notifyMessage)], this);
}

} // namespace vantor
