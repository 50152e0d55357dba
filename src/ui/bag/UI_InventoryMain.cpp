/*
 * Turns one of the bag's five pages on and the others off, and keeps the tabs in step. Tab clicks,
 * the show event and the enabling of the window all lead to turnTo, which stores the page in
 * currentCategory and then redraws the marks. Showing and hiding also tell the weapons changer
 * when to give way and when to return. The close button just posts the hide event, which this
 * window hears as well.
 */
#include "ui/bag/UI_InventoryMain.h"

#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "engine/graphics/Sprite.h"
#include "engine/widgets/UiItem.h"
#include "hotel/hero/Character.h"
#include "hotel/hero/Talker.h"
#include "ui/bag/UI_PC_JournalItem.h"
#include "ui/common/Palette.h"

namespace vantor {

using namespace Notifications;

void UI_InventoryMain::onCreated()
{
    listen(SHOW_INVENTORY, this, &UI_InventoryMain::show);
    listen(HIDE_INVENTORY, this, &UI_InventoryMain::hide);
    listen(UPDATE_CHARACTER_STATS, this, &UI_InventoryMain::refreshTabMarks);
    // The page is captured by value, since the loop variable is gone by the time a tab is clicked.
    for (int page = 0; page < PageCount; ++page)
        tabs[page]->onClick.add(this, [this, page] { turnTo(static_cast<Page>(page)); });
    closeBtn->onClick.add(this, [this] { post(HIDE_INVENTORY, this); });
}

void UI_InventoryMain::onEnabled()
{
    hero().talker->stop();
    // The I key opens the window without an event, at the page where it was left.
    turnTo(currentCategory);
}

void UI_InventoryMain::show()
{
    post(HIDE_WEAPONS_CHANGER, this);
    turnTo(Inventory);
}

void UI_InventoryMain::hide()
{
    // With no enemy near, nothing is posted and the changer stays as it is.
    if (hero().isNearEnemy)
        post(SHOW_WEAPONS_CHANGER, this);
}

void UI_InventoryMain::turnTo(Page page)
{
    constexpr float restingAlpha = 0.3f;
    currentCategory = page;
    for (int each = 0; each < PageCount; ++each) {
        const bool isCurrent = each == page;
        // The other pages go off inside the loop and the chosen one on after it, so the page being
        // left closes before the new one opens.
        if (!isCurrent)
            pages[each]->setActive(false);
        const GameObject& tab = tabs[each]->object();
        tab.child<Sprite>("icon").color = Palette::white.withAlpha(isCurrent ? 1 : restingAlpha);
        tab.child("active").setActive(isCurrent);
    }
    pages[page]->setActive(true);
    refreshTabMarks();

    if (page == Craft) {
        // The page is already active when these go out, and the recipes are laid out before their
        // scroll.
        post(LAYOUT_CRAFT_RECIPES, this);
        post(LAYOUT_CRAFT_RECIPES_SCROLL, this);
    }
}

void UI_InventoryMain::refreshTabMarks()
{
    const CharacterData& data = hero().model();
    // Compared as text, so anything but exactly "0" lights the sign.
    const bool hasPoints = data.getSpecs().getDataValue("free_skill_points") != "0";
    tabs[Skills]->object().child<Sprite>("icon").setSprite(hasPoints ? "levelup_active" : "levelup_passive");

    const bool hasNews = std::ranges::any_of(data.getJournalItems(), &UI_PC_JournalItem::isUnread);
    tabs[Journal]->object().child("new_messages").setActive(hasNews);
}

void UI_InventoryMain::describe(Fields& fields)
{
    fields("characterInfo", pages[Skills]);
    fields("inventory", pages[Inventory]);
    fields("craft", pages[Craft]);
    fields("journal", pages[Journal]);
    fields("dictaphone", pages[Tapes]);
    fields("characterInfoBtn", tabs[Skills]);
    fields("inventoryBtn", tabs[Inventory]);
    fields("craftBtn", tabs[Craft]);
    fields("journalBtn", tabs[Journal]);
    fields("dictaphoneBtn", tabs[Tapes]);
    fields("closeBtn", closeBtn);
}

} // namespace vantor
