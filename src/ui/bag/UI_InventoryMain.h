#pragma once

#include "engine/scene/Component.h"

namespace vantor {

class UiItem;

/// The bag window: five pages, and the tabs that choose between them.
class UI_InventoryMain final : public Component {
public:
    /// Puts right the signs of unspent skill points and unread notes on the tabs.
    void refreshTabMarks();

    void describe(Fields& fields) override;

private:
    enum Page { Skills, Inventory, Craft, Journal, Tapes, PageCount };

    void onCreated() override;
    void onEnabled() override;
    void show();
    void hide();
    void turnTo(Page page);

    std::array<Ref<GameObject>, PageCount> pages;
    std::array<Ref<UiItem>, PageCount> tabs;
    Ref<UiItem> closeBtn;
    Page currentCategory = Inventory;
};

} // namespace vantor
