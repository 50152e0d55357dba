/*
 * Offers the hero's weapons one at a time and makes the one shown his current weapon.
 * SHOW_WEAPONS_CHANGER rebuilds the list from the inventory and starts at what he holds; the
 * arrows then step round it. The list is never empty once created, which both the lookup in
 * showWeapon() and the remainder in cycle() require.
 */
#include "ui/touch/WeaponsChanger.h"

#include "core/catalogs/GameItemsDataManager.h"
#include "core/events/NotificationCenter.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/UiItem.h"
#include "hotel/hero/Character.h"
#include "ui/bag/Items.h"

namespace vantor {

using namespace Notifications;

void WeaponsChanger::onCreated()
{
    currentWeaponName = bareHands;
    weaponsList = {currentWeaponName};
    object().child<UiItem>("right").onDown.add(this, [this] { cycle(1); });
    object().child<UiItem>("left").onDown.add(this, [this] { cycle(-1); });
    object().child<UiItem>("zones").onDown.add(this, [this] { post(SHOW_ZONES_ATTACK_UI, this); });
    // Heard from creation on and not dropped by hide(), because the notification to show has to
    // reach an object that is inactive.
    listen(SHOW_WEAPONS_CHANGER, this, &WeaponsChanger::show);
    listen(HIDE_WEAPONS_CHANGER, this, &WeaponsChanger::hide);
    hide();
}

void WeaponsChanger::show()
{
    weaponsList.clear();
    for (const DbObject& record : hero().model().getInventory()) {
        const std::string identity = record.getDataValue("identity");
        const DbObject* item = GameItemsDataManager::getI().getDataForItemWithName(identity);
        // An identity that the catalog does not know gives null and is passed over.
        if (item && item->getDataValue("type") == "weapon")
            weaponsList.push_back(identity);
    }
    // Added last and without condition, so a hero with no weapon still has one entry, and the
    // arrows stay hidden.
    weaponsList.emplace_back(bareHands);

    const auto inHand = std::ranges::find(weaponsList, hero().model().currentWeapon());
    currentWeapon = inHand == weaponsList.end() ? 0 : static_cast<int>(inHand - weaponsList.begin());
    object().setActive(true);
    showWeapon();
    showArrows(weaponsList.size() > 1);
}

void WeaponsChanger::hide()
{
    showArrows(false);
    object().setActive(false);
}

void WeaponsChanger::cycle(int step)
{
    // He changes no weapon in the middle of an exchange, and the store must not say that he did.
    if (hero().isInExchange())
        return;
    const auto count = static_cast<int>(weaponsList.size());
    // Adding the count keeps the remainder from going negative: from 0, a step of -1 among 3 gives
    // (0 - 1 + 3) % 3 = 2, the last.
    currentWeapon = (currentWeapon + step + count) % count;
    // Sets currentWeaponName, which the next line stores, so the order matters.
    showWeapon();
    hero().model().setCurrentWeapon(currentWeaponName);
    post(WEAPON_CHANCHED_BY_CHANGER, this);
}

void WeaponsChanger::showWeapon()
{
    currentWeaponName = weaponsList.at(currentWeapon);
    const ItemConfig weapon = Items::configOf(currentWeaponName);
    object().child<Sprite>("weapon_icon/item_icon").setSprite(currentWeaponName);
    object().child<Label>("weapon_damage").text = fmt::format("{} - {}\n{}", weapon.getDataValue("damage_min"),
        weapon.getDataValue("damage_max"), Items::blowLine(currentWeaponName));
}

void WeaponsChanger::showArrows(bool areShown)
{
    object().child("left").setActive(areShown);
    object().child("right").setActive(areShown);
}

} // namespace vantor
