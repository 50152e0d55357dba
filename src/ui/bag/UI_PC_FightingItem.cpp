/*
 * Shows the weapon in one of the hero's two hand slots and reports presses on it as events for
 * others to act on. setItem stores the identity both here and in the hero's model, then redraws; a
 * change of selection, hiding the plus and the loss of an item also lead to refresh. The
 * isInInventory field sets a slot in the bag apart from one outside it, which can be marked as
 * selected.
 */
#include "ui/bag/UI_PC_FightingItem.h"

#include "engine/graphics/Sprite.h"
#include "engine/input/Input.h"
#include "engine/text/Label.h"
#include "engine/widgets/UiItem.h"
#include "hotel/fight/FightRules.h"
#include "hotel/fight/WeaponsChecker.h"
#include "hotel/hero/Character.h"
#include "ui/bag/Items.h"

namespace vantor {

void UI_PC_FightingItem::onCreated()
{
    object().require<UiItem>().onDown.add(this, &UI_PC_FightingItem::onPressed);
}

void UI_PC_FightingItem::onEnabled()
{
    if (isInInventory)
        hidePlus();
}

void UI_PC_FightingItem::onStart()
{
    // Redraws the slot when something leaves the bag; with no hero there is no model to listen to.
    if (!Character::IsNull())
        hero().model().onRemoveItem.addUnique(this, &UI_PC_FightingItem::refresh);
}

void UI_PC_FightingItem::update()
{
    if (Input::get().wasReleased(Key::MouseRight) && object().require<UiItem>().isHovered())
        onRightClick_evnt.raise(*this);
}

void UI_PC_FightingItem::onPressed()
{
    // In the bag a press counts even on an empty slot. Elsewhere the slot must hold a weapon that
    // is not yet selected, and during an exchange no press counts.
    if (!hero().isInExchange() && (isInInventory || (holdsWeapon() && !isSelected)))
        onClick_evnt.raise(*this);
}

void UI_PC_FightingItem::setItem(std::string_view identity)
{
    // An empty identity skips the test of type and goes on to empty the slot; a refused item
    // leaves the slot and the model as they were.
    if (!identity.empty() && Items::configOf(identity).getDataValue("type") != "weapon")
        return;
    currentItem = identity;
    // A "1" anywhere in the name will do, so a slot with "10" in its name would also write to the
    // first hand.
    if (name().find('1') != std::string::npos)
        hero().model().setFightingItemFirst(currentItem);
    else
        hero().model().setFightingItemSecond(currentItem);
    refresh();
}

void UI_PC_FightingItem::setItemInInventory(std::string_view identity)
{
    setItem(identity);
    onChanged_evnt.raise(*this);
}

void UI_PC_FightingItem::refresh()
{
    if (!holdsWeapon()) {
        clear();
        return;
    }
    showContents(true);
    const WeaponDamage damage = WeaponsChecker::getDamageForWeapon(currentItem);
    itemIcon->setSprite(currentItem);
    itemName->text = Items::nameOf(Items::configOf(currentItem));
    const FightRules::DamageRange range = FightRules::blowRange(currentItem);
    itemDescription->text = Items::damageLine(range.lowest, range.highest);
    bonusText->text = "+" + floatText(damage.bonus);
    // The two marks exclude each other: half damage shows when the skill condition fails, and the
    // bonus when it holds and is not 0.
    object().child("half_damage").setActive(!damage.skill_condition);
    object().child("bonus").setActive(damage.skill_condition && damage.bonus != 0);
}

// Empties the display alone; currentItem and the hero's model keep what they had.
void UI_PC_FightingItem::clear()
{
    showContents(false);
    object().child("half_damage").setActive(false);
    object().child("bonus").setActive(false);
}

void UI_PC_FightingItem::showContents(bool isShown)
{
    itemIcon->object().setActive(isShown);
    itemName->object().setActive(isShown);
    itemDescription->object().setActive(isShown);
    notSetImage->setActive(!isShown);
    // The mark is touched only outside the bag, and there it needs both a weapon and the
    // selection.
    if (!isInInventory)
        selected->setActive(isShown && isSelected);
}

void UI_PC_FightingItem::setSelected(bool isInHand)
{
    isSelected = isInHand;
    refresh();
}

void UI_PC_FightingItem::showPlus()
{
    plus->setActive(true);
}

void UI_PC_FightingItem::hidePlus()
{
    plus->setActive(false);
    refresh();
}

void UI_PC_FightingItem::describe(Fields& fields)
{
    fields("isInInventory", isInInventory);
    fields("itemIcon", itemIcon);
    fields("itemName", itemName);
    fields("itemDescription", itemDescription);
    fields("bonusText", bonusText);
    fields("selected", selected);
    fields("notSetImage", notSetImage);
    fields("plus", plus);
}

} // namespace vantor
