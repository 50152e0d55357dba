/*
 * Runs a swap: the hero is offered one item for another, both drawn at random from the item table.
 * The wares are drawn once, when the window is created, and what the hero can pay is checked each
 * time it is enabled. Accepting takes the price and completes the quest; the other answers only
 * close the window.
 */
#include "ui/quests/SpecialQuest_ChangeMan.h"

#include "core/localization/LanguageManager.h"
#include "core/services/AchievementsManager.h"
#include "engine/time/Random.h"
#include "hotel/hero/Character.h"

namespace vantor {

namespace {

DbObject drawWare()
{
    // Leaves only items stored in the inventory that have a type, and one other than upgrades,
    // special or others.
    std::vector<DbObject> wares = db().fetch("game_items");
    std::erase_if(wares, [](const DbObject& item) {
        const std::string type = item.getDataValue("type");
        return item.getDataValue("storage") != "Inventory" || type.empty() || type == "upgrades" || type == "special"
            || type == "others";
    });
    return Random().pick(wares);
}

void showWare(const DbObject& item, Sprite& icon, Label& name)
{
    icon.setSprite(item.getDataValue("identity"));
    name.text = localize("InventoryItemName: " + item.getDataValue("dysplay_name"));
}

} // namespace

void SpecialQuest_ChangeMan::onCreated()
{
    Quest::onCreated();
    // Drawn here and not in `onEnabled`, so that closing and reopening this window does not change
    // the deal.
    haveItem = drawWare();
    needItem = drawWare();
    askBtn->onClick.add(this, [this] { showOffer(true); });
    yesBtn->onClick.add(this, &SpecialQuest_ChangeMan::accept);
    noBtn->onClick.add(this, [this] { close(); });
    haveNotBtn->onClick.add(this, [this] { close(); });
}

void SpecialQuest_ChangeMan::onEnabled()
{
    // The offer is folded away at each opening, and the player has to ask for it again.
    showOffer(false);
    showWare(needItem, *needIcon, *needText);
    showWare(haveItem, *haveIcon, *haveText);
    // Either the yes and no buttons show or the single refusal does, never both.
    const bool canPay = hero().model().holds(needItem.getDataValue("identity"));
    yesBtn->object().setActive(canPay);
    noBtn->object().setActive(canPay);
    haveNotBtn->object().setActive(!canPay);
}

void SpecialQuest_ChangeMan::showOffer(bool isShown)
{
    dialogObj->setActive(isShown);
    askBtn->object().setActive(!isShown);
}

void SpecialQuest_ChangeMan::accept()
{
    // Relies on `onEnabled` having shown yesBtn only to a hero who holds the price; nothing here
    // checks it again.
    const std::string price = needItem.getDataValue("identity");
    unlockAchievement(Achievement::TraderSwap);
    hero().model().removeInventoryItem(price);
    hero().addLostItemInfo(price);
    // Comes last, as it also closes the window, once the price has been taken and noted as lost.
    complete();
}

void SpecialQuest_ChangeMan::describe(Fields& fields)
{
    Quest::describe(fields);
    fields("needIcon", needIcon);
    fields("needText", needText);
    fields("haveIcon", haveIcon);
    fields("haveText", haveText);
    fields("yesBtn", yesBtn);
    fields("noBtn", noBtn);
    fields("haveNotBtn", haveNotBtn);
    fields("askBtn", askBtn);
    fields("dialogObj", dialogObj);
}

} // namespace vantor
