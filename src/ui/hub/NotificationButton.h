/*
 * Declares a button whose click posts the event picked in its one described field.
 */
#pragma once

#include "engine/scene/Component.h"

namespace vantor {

/// A button that posts one event.
class NotificationButton final : public Component {
public:
    // The values index the table in `notify`, so a new event goes before ToMainMenu, at the same
    // place in both lists.
    enum class NotifyMessage {
        ShowSystemMenu,
        HideSystemMenu,
        ShowInventory,
        HideInventory,
        ShowPersInfo,
        HidePersInfo,
        UseInventoryItem,
        ShowCraft,
        HideCraft,
        CraftItems,
        ToMainMenu,
    };

    void describe(Fields& fields) override;

private:
    void onCreated() override;
    void notify();

    NotifyMessage notifyMessage = NotifyMessage::ShowSystemMenu;
};

} // namespace vantor
