/*
 * Keeps two weapon slots in step with the hero's data, in one of two modes that isInInventory
 * picks at creation. In the bag, a click puts the selected weapon into a slot, and a changed slot
 * may go straight to the hero's hand. Over the hotel, a click records the choice in
 * currentWeaponName and posts it for others to act on. Both modes share refresh(), which reloads
 * the slots from the hero's data, marks the one in hand and falls back to the first slot when
 * neither matches.
 */
#include "ui/bag/UI_PC_WeaponsChanger.h"

#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "hotel/hero/Character.h"
#include "hotel/hero/WeaponsControl.h"
#include "ui/bag/UI_PC_FightingItem.h"
#include "ui/bag/UI_PC_Inventory.h"
#include "ui/bag/UI_PC_InventoryItem.h"

namespace vantor {

using namespace Notifications;

void UI_PC_WeaponsChanger::onCreated()
{
    currentWeaponName = bareHands;
    itemFirst = object().child<UI_PC_FightingItem>("item_1");
    itemSecond = object().child<UI_PC_FightingItem>("item_2");
    listen(REFRESH_WEAPONS_CHANGER, this, &UI_PC_WeaponsChanger::refresh);
    if (isInInventory)
        joinBag();
    else
        joinScreen();
}

// The bag's pair does not listen for a show message, so it reloads each time it is enabled. The
// other pair is refreshed by show(), windowsClosed() and hide().
void UI_PC_WeaponsChanger::onEnabled()
{
    if (isInInventory)
        refresh();
}

void UI_PC_WeaponsChanger::joinBag()
{
    for (UI_PC_FightingItem* slot : {itemFirst, itemSecond}) {
        listen(SHOW_WEAPON_PLUS, slot, &UI_PC_FightingItem::showPlus);
        listen(HIDE_WEAPON_PLUS, slot, &UI_PC_FightingItem::hidePlus);
        slot->onClick_evnt.add(this, &UI_PC_WeaponsChanger::putSelectedWeapon);
        slot->onChanged_evnt.add(this, &UI_PC_WeaponsChanger::onSlotChanged);
    }
}

void UI_PC_WeaponsChanger::joinScreen()
{
    listen(SHOW_WEAPONS_CHANGER, this, &UI_PC_WeaponsChanger::show);
    listen(HIDE_WEAPONS_CHANGER, this, &UI_PC_WeaponsChanger::hide);
    // The system menu hides the slots but leaves isShowed alone, so its closing brings back only
    // slots that are wanted.
    listen(SHOW_SYSTEM_MENU, this, [this] { object().setActive(false); });
    listen(HIDE_SYSTEM_MENU, this, [this] { object().setActive(isShowed); });
    for (UI_PC_FightingItem* slot : {itemFirst, itemSecond})
        slot->onClick_evnt.add(this, &UI_PC_WeaponsChanger::chooseWeapon);
}

void UI_PC_WeaponsChanger::show()
{
    isShowed = true;
    // Under an open modal window the slots stay hidden, but isShowed is already true, so
    // windowsClosed() can bring them up later.
    object().setActive(!object().child("../Modal").isActive());
    refresh();
}

void UI_PC_WeaponsChanger::windowsClosed()
{
    if (isShowed && !object().isActive()) {
        object().setActive(true);
        refresh();
    }
}

void UI_PC_WeaponsChanger::hide(Object* sender)
{
    isShowed = false;
    if (dynamic_cast<UI_PC_Inventory*>(sender) && hero().isNearEnemy)
        refresh();
    else
        object().setActive(false);
}

void UI_PC_WeaponsChanger::refresh()
{
    checkSlots();
    const std::string inHand = hero().model().currentWeapon();
    itemFirst->setSelected(itemFirst->item() == inHand);
    itemSecond->setSelected(itemSecond->item() == inHand);
    if (itemFirst->item() == inHand || itemSecond->item() == inHand)
        return;

    // His weapon is gone. He changes none in the middle of an exchange, so ask again until that is over.
    cancelCalls(&UI_PC_WeaponsChanger::refresh);
    // The cancel above keeps a single retry pending, however often refresh() is called meanwhile.
    // The retry runs the whole check again, so it stops by itself once a slot matches.
    if (hero().isInExchange())
        callAfter(Time::delta, &UI_PC_WeaponsChanger::refresh);
    else
        chooseWeapon(*itemFirst);
}

/// Leaves a weapon in the first slot, if only bare hands, and those in one slot at most.
void UI_PC_WeaponsChanger::checkSlots()
{
    const CharacterData& data = hero().model();
    // Holding only the first weapon gives that weapon and bare hands; holding only the second
    // gives bare hands and that weapon; holding neither gives bare hands and an empty slot.
    const bool hasFirst = data.holds(data.fightingItemFirst());
    itemFirst->setItem(hasFirst ? data.fightingItemFirst() : bareHands);
    if (data.holds(data.fightingItemSecond()))
        itemSecond->setItem(data.fightingItemSecond());
    else
        itemSecond->setItem(hasFirst ? bareHands : "");
}

void UI_PC_WeaponsChanger::chooseWeapon(UI_PC_FightingItem& slot)
{
    // Set before the post below, so that a listener who reads it from the sender gets the new
    // choice.
    currentWeaponName = slot.holdsWeapon() ? slot.item() : bareHands;
    otherThan(slot).setSelected(false);
    slot.setSelected(true);
    post(WEAPON_CHANCHED_BY_CHANGER, this);
}

void UI_PC_WeaponsChanger::putSelectedWeapon(UI_PC_FightingItem& slot)
{
    if (!slot.isPlusShown())
        return;
    const ItemConfig& weapon = object().getInParents<UI_PC_Inventory>()->selectedItem->currentItemConfig;
    slot.setItemInInventory(weapon.getDataValue("name"));
    post(HIDE_WEAPON_PLUS, this);
    post(PUT_WEAPON, this);
    refresh();
}

void UI_PC_WeaponsChanger::onSlotChanged(UI_PC_FightingItem& slot)
{
    // Putting the first slot's weapon into the second empties the first, so the pair never shows
    // it twice.
    if (UI_PC_FightingItem& other = otherThan(slot); other.item() == slot.item())
        other.setItem("");
    // Bare hands take up the new weapon at once, except near an enemy. The control and the data
    // are both set, so that they name the same weapon.
    if (hero().model().currentWeapon() == bareHands && !hero().isNearEnemy) {
        hero().weaponsControl->setCurrentWeaponName(slot.item());
        hero().model().setCurrentWeapon(slot.item());
    }
}

UI_PC_FightingItem& UI_PC_WeaponsChanger::otherThan(const UI_PC_FightingItem& slot) const
{
    return &slot == itemFirst ? *itemSecond : *itemFirst;
}

void UI_PC_WeaponsChanger::describe(Fields& fields)
{
    fields("isInInventory", isInInventory);
}

} // namespace vantor
