/*
 * Turns notifications into windows and icons for the touch layout. Open windows are listed in
 * openWindows, and their parent "Modal" stays active until that list is empty. Requests from the
 * player go through tryOpen(), which refuses while a window is open, but the attack picker uses
 * open() directly. Separately, each RoomObject holds its icon in existIcon, and the row is laid
 * out again whenever an icon is added or removed.
 */
#include "ui/touch/GameUI.h"

#include "core/events/NotificationCenter.h"
#include "engine/scene/Scenes.h"
#include "hotel/building/RoomObject.h"
#include "hotel/fight/FightingManager.h"
#include "hotel/hero/Character.h"
#include "ui/dialogs/UI_PC_GameplaySystemMenu.h"
#include "ui/hub/CharacterAllInfoUI.h"
#include "ui/touch/AttackZones.h"
#include "ui/touch/ObjectIcon.h"

namespace vantor {

using namespace Notifications;

namespace {

constexpr std::string_view attackWindow = "attack_zones";
constexpr std::string_view bagWindow = "Inventory";
constexpr std::string_view craftWindow = "Craft";
constexpr std::string_view pauseWindow = "SystemMenu";
constexpr std::string_view summaryWindow = "PersInfo";

// Compared with the hero's local y and inclusive, so at exactly 235 the craft window can open.
constexpr float penthouseLevel = 235;
constexpr Vec3 firstIconPlace{-101, 15, -1};
constexpr float iconSpacing = 86;

// The icon notifications must be sent by a GameObject that carries a RoomObject, since the
// handlers work on that component.
RoomObject& roomObjectOf(Object* sender)
{
    return senderAs<GameObject>(sender).require<RoomObject>();
}

} // namespace

void GameUI::onStart()
{
    listen(SHOW_ICON_FOR_ITEM, this, &GameUI::addIcon);
    listen(REFRESH_ICON_FOR_ITEM, this, &GameUI::refreshIcon);
    listen(HIDE_ICON_FOR_ITEM, this, &GameUI::removeIcon);
    listen(SHOW_SYSTEM_MENU, this, [this] { tryOpen(pauseWindow); });
    listen(SHOW_INVENTORY, this, [this] { tryOpen(bagWindow); });
    listen(SHOW_CHARACTER_INFO, this, &GameUI::showPersInfo);
    listen(SHOW_CRAFT, this, &GameUI::showCraft);
    listen(SHOW_ZONES_ATTACK_UI, this, &GameUI::showZonesAttackUI);
    listen(HIDE_SYSTEM_MENU, this, [this] { hide(pauseWindow); });
    listen(HIDE_INVENTORY, this, [this] { hide(bagWindow); });
    listen(HIDE_CHARACTER_INFO, this, [this] { hide(summaryWindow); });
    listen(HIDE_CRAFT, this, [this] { hide(craftWindow); });
    listen(HIDE_ZONES_ATTACK_UI, this, [this] { hide(attackWindow); });

    object().child("CharacterInfo").moveTo(Scenes::require("char_info_anchor").position().xy());
    object().child("PauseButton").moveTo(Scenes::require("pause_button_anchor").position().xy());
    // Done at the start, without waiting for the menu to be opened.
    window(pauseWindow).require<UI_PC_GameplaySystemMenu>().InitializeSpeed();
}

GameObject& GameUI::window(std::string_view name) const
{
    return object().child("Modal").child(name);
}

void GameUI::setModalStatus(bool isModal)
{
    _isModal = isModal;
    object().child("Modal").setActive(isModal);
}

void GameUI::open(std::string_view name)
{
    // Only a view is stored. The names passed in are constants of this file, so they outlive the
    // list.
    openWindows.push_back(name);
    setModalStatus(true);
    window(name).setActive(true);
}

bool GameUI::tryOpen(std::string_view name)
{
    if (_isModal)
        return false;
    open(name);
    return true;
}

void GameUI::hide(std::string_view name)
{
    // A fight asks for the bag to be put away whichever window is open, and that one must stay.
    std::erase(openWindows, name);
    window(name).setActive(false);
    // If the bag is hidden while the attack picker is open, the picker's name is still listed and
    // "Modal" stays on.
    setModalStatus(!openWindows.empty());
}

void GameUI::showPersInfo()
{
    // The figures are refreshed only if the window really opened.
    if (tryOpen(summaryWindow))
        window(summaryWindow).require<CharacterAllInfoUI>().updateStats();
}

void GameUI::showCraft()
{
    // His height in the tower, which slides past the camera.
    if (hero().object().localPosition.y >= penthouseLevel)
        tryOpen(craftWindow);
}

void GameUI::showZonesAttackUI()
{
    // Not tryOpen(): the picker must appear even over another window, which then stays in the list
    // beneath it.
    open(attackWindow);
    auto& zones = window(attackWindow).require<AttackZones>();
    // The picker is passed as the sender, so a listener can reach it before configurate() fills it
    // in.
    post(ZONES_ATTACK_WANT_CONFIGURATE, &zones);
    zones.configurate(hero().model().currentWeapon(), hero().fightingManager->currentEnemies());
}

void GameUI::addIcon(Object* sender)
{
    RoomObject& item = roomObjectOf(sender);
    // A repeated request for the same object makes no second icon and only refreshes the one it
    // has.
    if (!item.existIcon) {
        item.existIcon = Scenes::instantiate("UI/object_icon", &object().child("Icons"), item.name());
        // Linked before layoutIcons() and refreshIcon() call into the icon.
        item.existIcon->require<ObjectIcon>().linkedItem = item;
        layoutIcons();
    }
    refreshIcon(sender);
}

void GameUI::refreshIcon(Object* sender)
{
    if (const GameObject* icon = roomObjectOf(sender).existIcon)
        icon->require<ObjectIcon>().refresh();
}

void GameUI::removeIcon(Object* sender)
{
    // Clearing existIcon along with reading it keeps a later refresh or second removal from
    // touching a destroyed icon.
    GameObject* icon = std::exchange(roomObjectOf(sender).existIcon, nullptr);
    if (!icon)
        return;
    // Detached first, so that layoutIcons() does not find it among the children and leave a gap in
    // the row.
    icon->setParent(nullptr);
    icon->destroy();
    layoutIcons();
}

void GameUI::layoutIcons()
{
    // The row grows to the left in the order of the children: x is -101, then -187, then -273.
    Vec3 place = firstIconPlace;
    for (GameObject* icon : object().child("Icons").children()) {
        icon->require<ObjectIcon>().show(place);
        place.x -= iconSpacing;
    }
}

} // namespace vantor
