/*
 * Opens and closes the game's windows in answer to bus events, and keeps those open in openMenus,
 * the last being on top. show and hide are the way in and out of that list: they restack the
 * depths and switch the modal state, which stops the hub's own keys while a window is open.
 * Openings that need data hand it to the window's component, taken from the event's sender. The
 * hub also builds the monsters' panels, rebuilding them late in the frame after a monster has
 * taken them all away.
 */
#include "ui/hub/GameUI_PC.h"

#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "core/saves/SettingsManager.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "hotel/building/AreaObjects.h"
#include "hotel/enemies/BaseEnemy.h"
#include "hotel/fight/FightingManager.h"
#include "hotel/hero/Character.h"
#include "hotel/hero/Talker.h"
#include "hotel/objects/InteractiveElectricityShield.h"
#include "hotel/objects/TradingMachine.h"
#include "hotel/progression/EventsManager.h"
#include "hotel/quests/QuestBeginer.h"
#include "hotel/quests/QuestsManager.h"
#include "ui/bag/UI_PC_WeaponsChanger.h"
#include "ui/common/UI_PreloadOverlay.h"
#include "ui/dialogs/UI_PC_ElevatorDialog.h"
#include "ui/dialogs/UI_PC_GameplaySystemMenu.h"
#include "ui/dialogs/UI_PC_SleepingManager.h"
#include "ui/dialogs/UI_PC_TradingMachineSureMenu.h"
#include "ui/fight/UI_PC_AttackZones.h"
#include "ui/fight/UI_PC_EnemyStats.h"
#include "ui/hub/CharacterAllInfoUI.h"
#include "ui/hub/UI_PC_Tutorial.h"
#include "ui/quests/Quest.h"
#include "ui/quests/SpecialQuest_Phone.h"

namespace vantor {

using namespace Notifications;

namespace {

constexpr std::string_view attackWindow = "attack_zones";
constexpr std::string_view bagWindow = "Inventory";
constexpr std::string_view liftWindow = "lift_menu";
constexpr std::string_view pauseWindow = "SystemMenu";
constexpr std::string_view phoneWindow = "phone";
constexpr std::string_view readerWindow = "journal_showcase";
constexpr std::string_view repairWindow = "elevator_dialog";
constexpr std::string_view repairSureWindow = "elevator_sure";
constexpr std::string_view rewardWindow = "claim_reward_window";
constexpr std::string_view sleepWindow = "SleepMenu";
constexpr std::string_view summaryWindow = "PersInfo";
constexpr std::string_view tutorialWindow = "Tutorial";
constexpr std::string_view vendingWindow = "slotMachine_sure";

constexpr float firstWindowDepth = -10;
constexpr float depthPerWindow = -30;

} // namespace

GameObject* GameUI_PC::currentOpenedMenu() const
{
    return openMenus.empty() ? nullptr : openMenus.back().get();
}

bool GameUI_PC::isAnyWindowButTheBagOpen() const
{
    // The bag is ignored wherever it lies in the stack, so a window beneath it still counts.
    return std::ranges::any_of(openMenus, [](const auto& menu) { return menu->name() != bagWindow; });
}

bool GameUI_PC::hasKeyboard(const Component& window)
{
    const auto* hub = window.object().getInParents<GameUI_PC>();
    // Only the top window passes, so one key press cannot act on a window that is covered by
    // another. A window outside a hub never passes.
    return hub && hub->currentOpenedMenu() == &window.object();
}

bool GameUI_PC::takeEscape(const Component& window)
{
    // The keyboard is checked first, so that a covered window does not use up the press meant for
    // the one on top.
    return hasKeyboard(window) && Input::get().takePress(Key::Escape);
}

void GameUI_PC::onStart()
{
    listenForOpenings();
    listenForClosings();
    post(HIDE_WEAPONS_CHANGER, this);
    inventoryButton = object().child("CharacterInfo/Bag");
    // The stored speed has to be loaded even if the player never opens the pause menu.
    window(pauseWindow).require<UI_PC_GameplaySystemMenu>().InitializeSpeed();

    // The query can outlive this hub, so it holds a Ref and answers false once the hub is gone.
    FightQueries::get().isWindowInTheWay = [hub = Ref(*this)] { return hub && hub->isAnyWindowButTheBagOpen(); };
}

void GameUI_PC::listenForOpenings()
{
    listen(SHOW_SYSTEM_MENU, this, &GameUI_PC::showSystemMenu);
    listen(SHOW_BAG_BUTTON, this, [this] { inventoryButton->setActive(true); });
    listen(SHOW_INVENTORY, this, &GameUI_PC::showInventory);
    listen(SHOW_CHARACTER_INFO, this, &GameUI_PC::showPersInfo);
    listen(SHOW_ZONES_ATTACK_UI, this, &GameUI_PC::showAttackZonesUI);
    listen(ENEMY_IN_ROOM, this, &GameUI_PC::addEnemiesUI);
    listen(REMOVE_ENEMY_UI, this, &GameUI_PC::notePanelsTaken);
    listen(UI_SHOW_SLEEPING_MANAGER, this, &GameUI_PC::showSleepMenu);
    listen(UI_SHOW_SLEEP_SCREEN, this, &GameUI_PC::showSleepScreen);
    listen(SHOW_QUEST, this, &GameUI_PC::showQuest);
    listen(SHOW_QUEST_PHONE, this, &GameUI_PC::showQuestPhone);
    listen(SHOW_LIFT_MENU, this, &GameUI_PC::showLiftMenu);
    listen(DEATH, this, [this] { show(window("DeathMenu")); });
    listen(UI_SHOW_JOURNAL_SHOWCASE, this, [this] { show(window(readerWindow)); });
    listen(UI_SHOW_CLAIM_REGULAR_REWARD, this, [this] { show(window(rewardWindow)); });
    listen(UI_SHOW_ELEVATOR_DIALOG, this, &GameUI_PC::showElevatorDialog);
    listen(UI_SHOW_ELEVATOR_SURE_MENU, this, &GameUI_PC::showElevatorSureMenu);
    listen(UI_SHOW_TRADING_MACHINE_SURE_MENU, this, &GameUI_PC::ShowSlotMachineSureMenu);
    listen(UI_SHOW_TUTORIAL_HUNGER, this,
        [this] { showTutorial(tutorial().isHungerNotShowed, &UI_PC_Tutorial::showHungerTutorial); });
    // Due whenever it is asked for by event; the check for a first showing is made in
    // showInventory instead.
    listen(UI_SHOW_TUTORIAL_CRAFT, this, [this] { showTutorial(true, &UI_PC_Tutorial::showCraftTutorial); });
    listen(UI_SHOW_TUTORIAL_MARKERS, this,
        [this] { showTutorial(tutorial().isMarkersNotShowed, &UI_PC_Tutorial::showMarkersTutorial); });
}

void GameUI_PC::listenForClosings()
{
    // Each event closes its own window and no other, whatever lies on top.
    constexpr std::pair<std::string_view, std::string_view> closings[] = {
        {HIDE_SYSTEM_MENU, pauseWindow},
        {HIDE_CHARACTER_INFO, summaryWindow},
        {UI_HIDE_SLEEPING_MANAGER, sleepWindow},
        {CLOSE_QUEST_PHONE, phoneWindow},
        {CLOSE_LIFT_MENU, liftWindow},
        {UI_HIDE_CLAIM_REGULAR_REWARD, rewardWindow},
        {UI_HIDE_ELEVATOR_DIALOG, repairWindow},
        {UI_HIDE_ELEVATOR_SURE_MENU, repairSureWindow},
        {UI_HIDE_TRADING_MACHINE_SURE_MENU, vendingWindow},
        {UI_HIDE_TUTORIAL, tutorialWindow},
    };
    for (const auto& closing : closings)
        listen(closing.first, this, [this, name = closing.second] { hide(window(name)); });

    listen(HIDE_BAG_BUTTON, this, &GameUI_PC::hideInventoryButton);
    listen(HIDE_INVENTORY, this, &GameUI_PC::putAwayBag);
    listen(HIDE_ZONES_ATTACK_UI, this, &GameUI_PC::hideAttackZonesUI);
    listen(NO_ENEMY_IN_ROOM, this, &GameUI_PC::removeEnemiesUI);
    // The overlay is not under "Modal", so it cannot be looked up by name like the windows in the
    // table.
    listen(UI_HIDE_SLEEP_SCREEN, this, [this] { hide(*sleepOverlay); });
    listen(CLOSE_QUEST, this, [this](Object* sender) { hide(senderAs<Component>(sender).object()); });
    listen(UI_HIDE_JOURNAL_SHOWCASE, this, &GameUI_PC::hideJournalShowcase);
}

void GameUI_PC::update()
{
    // With a window open, Escape is left to that window, which takes it through takeEscape.
    if (_isModal)
        return;
    if (Input::get().takePress(Key::Escape))
        post(SHOW_SYSTEM_MENU, this);
    else if (Input::get().takePress(Key::I) && !hero().fightingManager->fightingIsBegin())
        showInventory();
}

/// Before the frame is drawn, so that the panels of the monsters who stay never blink out.
void GameUI_PC::lateUpdate()
{
    // Clears the debt as it reads it, so that several removals in one frame lead to a single
    // rebuild.
    if (!std::exchange(arePanelsOwed, false))
        return;
    const CharacterData& he = hero().model();
    AreaObjects* area = AreaObjects::getAreaByName(he.roomName(), he.floorName());
    // The panels come back only if monsters are left in the hero's area and he is still near them.
    if (area && area->countEnemies() && hero().isNearEnemy)
        addEnemiesUI(area);
}

GameObject& GameUI_PC::window(std::string_view name) const
{
    return object().child("Modal").child(name);
}

void GameUI_PC::show(GameObject& menu)
{
    // A window that is already open moves to the top and is not listed twice: with the bag below
    // the phone, showing the bag gives phone, then bag.
    std::erase(openMenus, &menu);
    openMenus.emplace_back(menu);
    stackWindows();
    // "Modal" is switched on before the menu, so that the menu's parent is already active when it
    // is enabled.
    setModalStatus(true);
    menu.setActive(true);
}

void GameUI_PC::hide(GameObject& menu)
{
    // A closing event may come for a window that is not open. Leaving early keeps it from touching
    // the stack or the modal state.
    if (std::erase(openMenus, &menu) == 0)
        return;
    menu.setActive(false);
    stackWindows();
    if (openMenus.empty())
        setModalStatus(false);
}

void GameUI_PC::putAwayBag()
{
    // The reader and the summary go along with the bag; those not open are passed over by hide.
    for (const std::string_view name : {bagWindow, readerWindow, summaryWindow})
        hide(window(name));
}

// Must run after every change to openMenus, as depths follow from the order in the list.
void GameUI_PC::stackWindows()
{
    GameObject& cover = window("cover");
    float depth = firstWindowDepth;
    for (const auto& menu : openMenus) {
        // The sleep overlay is no child of "Modal", and lies over everything.
        if (menu->parent() != cover.parent())
            continue;
        menu->localPosition.z = depth;
        // The cover ends up just behind the last window placed: with two windows at -10 and -40 it
        // moves from -9 to -39, between them.
        cover.localPosition.z = depth + 1;
        depth += depthPerWindow;
    }
    // A single window has none beneath it to cover.
    cover.setActive(openMenus.size() > 1);
}

void GameUI_PC::setModalStatus(bool isModal)
{
    _isModal = isModal;
    if (isModal)
        post(UI_TALKING_TEXT_HIDE, this);
    object().child("Modal").setActive(isModal);
    // A window that opened as a fight began, such as a tutorial, kept the hand slots hidden until now.
    if (GameObject* slots = object().find("WeaponsChanger"); slots && !isModal)
        slots->require<UI_PC_WeaponsChanger>().windowsClosed();
}

void GameUI_PC::showSystemMenu()
{
    // The bag's windows are closed first, so the pause menu does not lie over them.
    putAwayBag();
    show(window(pauseWindow));
}

void GameUI_PC::hideInventoryButton()
{
    inventoryButton->setActive(false);
    post(ClEAR_CRAFT_SLOTS, this);
}

void GameUI_PC::showInventory()
{
    constexpr int craftTutorial = 3;

    // Takes the bag and its companions off the stack before it is shown afresh, so that neither
    // the reader nor the summary stays beneath it.
    putAwayBag();
    auto& settings = SettingsManager::getI();
    // While the craft tutorial is still due, it opens in place of the bag, not on top of it. All
    // three conditions must hold.
    if (tutorial().isCraftNotShowed && settings.isTutorialOn() && settings.letMeShowTutorial(craftTutorial))
        showTutorial(true, &UI_PC_Tutorial::showCraftTutorial);
    else
        show(window(bagWindow));
}

void GameUI_PC::showPersInfo()
{
    // The summary opens only from the bare game, never over another window.
    if (_isModal)
        return;
    show(window(summaryWindow));
    window(summaryWindow).require<CharacterAllInfoUI>().updateStats();
}

void GameUI_PC::showAttackZonesUI(Object* sender)
{
    auto& enemy = senderAs<BaseEnemy>(sender);
    show(window(attackWindow));
    post(HIDE_WEAPONS_CHANGER, this);
    // The window is a lasting one, so it must be set up anew for the monster that sent the event.
    window(attackWindow).require<UI_PC_AttackZones>().configurate(enemy);
}

void GameUI_PC::hideAttackZonesUI()
{
    hide(window(attackWindow));
    // Brings back the hand slots that showAttackZonesUI put away, whether a zone was chosen or
    // not.
    post(SHOW_WEAPONS_CHANGER, this);
}

void GameUI_PC::addEnemiesUI(Object* sender)
{
    constexpr float panelSpacing = 115;

    // The old panels destroy themselves on this event, so calling this again for the same area
    // does not double them.
    post(REMOVE_ENEMY_UI, this);
    float y = 0;
    for (const auto& enemy : senderAs<AreaObjects>(sender).enemies) {
        GameObject& panel = Scenes::instantiate("UI/ui_pc_enemy_stats", &object().child("enemies"));
        panel.localPosition = {0, y, 0};
        panel.require<UI_PC_EnemyStats>().configurate(*enemy);
        // Panels run downwards: the first lies at 0, the second at -115, the third at -230.
        y -= panelSpacing;
    }
}

/// Every panel goes when a monster dies or runs off; the hub's own clearing before new panels owes nothing.
void GameUI_PC::notePanelsTaken(Object* sender)
{
    // Adds to the debt and never clears it, so a later post from another sender in the same frame
    // cannot cancel a monster's.
    arePanelsOwed |= dynamic_cast<BaseEnemy*>(sender) != nullptr;
}

void GameUI_PC::removeEnemiesUI()
{
    // Destroys the panels directly, without REMOVE_ENEMY_UI, so no rebuilding is involved.
    for (GameObject* panel : object().child("enemies").children())
        panel->destroy();
}

void GameUI_PC::showSleepMenu()
{
    putAwayBag();
    // At leastFood or below, the hero speaks a phrase and the menu stays shut; the bag has been
    // put away in either case.
    if (hero().model().food() <= EventsManager::leastFood)
        hero().talker->talk("SLEEP_HUNGER_PHRASE", 4);
    else
        show(window(sleepWindow));
}

void GameUI_PC::showSleepScreen()
{
    // A new overlay is added for each night, and the reference is kept because
    // UI_HIDE_SLEEP_SCREEN has to find it again.
    sleepOverlay = UI_PreloadOverlay::add(UI_PreloadOverlayTypes::SLEEP).object();
    show(*sleepOverlay);
}

void GameUI_PC::showQuest(Object* sender)
{
    auto& beginer = senderAs<QuestBeginer>(sender);
    GameObject& modal = object().child("Modal");
    // A quest's window is created at its first showing and kept under the beginer's name. Later
    // showings find it there, so the beginer is set only once.
    GameObject* quest = modal.find(beginer.name());
    if (!quest) {
        quest = &Scenes::instantiate("quests/" + beginer.name(), &modal, beginer.name());
        quest->localPosition = {576, 320, firstWindowDepth};
        quest->require<Quest>().setQuestBeginer(beginer);
    }
    show(*quest);
}

void GameUI_PC::showQuestPhone()
{
    show(window(phoneWindow));
    // The phone takes whatever tempSms holds at this moment, so it must be set before
    // SHOW_QUEST_PHONE is posted.
    window(phoneWindow).require<SpecialQuest_Phone>().showSms(QuestsManager::getI().tempSms);
}

void GameUI_PC::showLiftMenu()
{
    // The doors take a moment to open: a window that the player has opened meanwhile keeps its place, and the lift
    // shuts again and lets him go, as when its menu is closed.
    if (isAnyWindowButTheBagOpen()) {
        // The hub hears this too, but its lift window is not open, so hide returns at once and the
        // player's window stays.
        post(CLOSE_LIFT_MENU, this);
        return;
    }
    putAwayBag();
    post(HIDE_WEAPONS_CHANGER, this);
    show(window(liftWindow));
}

void GameUI_PC::hideJournalShowcase()
{
    hide(window(readerWindow));
    // Reading leads back to the bag, by the same path as opening it, so a due craft tutorial can
    // appear here as well.
    showInventory();
}

void GameUI_PC::showElevatorDialog(Object* sender)
{
    // The shield is set before the window is shown, so that it is there when the window is
    // enabled.
    window(repairWindow).require<UI_PC_ElevatorDialog>().shield = senderAs<InteractiveElectricityShield>(sender);
    show(window(repairWindow));
}

void GameUI_PC::showElevatorSureMenu(Object* sender)
{
    // As with the repair dialog, the shield comes before the showing.
    window(repairSureWindow).require<UI_PC_ElevatorSureMenu>().shield = senderAs<InteractiveElectricityShield>(sender);
    show(window(repairSureWindow));
}

void GameUI_PC::ShowSlotMachineSureMenu(Object* sender)
{
    // The machine must be in place first, since the window takes its needed item from it.
    window(vendingWindow).require<UI_PC_TradingMachineSureMenu>().machine = senderAs<TradingMachine>(sender);
    show(window(vendingWindow));
}

UI_PC_Tutorial& GameUI_PC::tutorial() const
{
    return window(tutorialWindow).require<UI_PC_Tutorial>();
}

void GameUI_PC::showTutorial(bool isDue, void (UI_PC_Tutorial::*showPage)())
{
    // A tutorial that is not due leaves the stack and the modal state as they were.
    if (!isDue)
        return;
    // The window goes up first and the page is picked afterwards, so showPage works on an active
    // window.
    show(window(tutorialWindow));
    (tutorial().*showPage)();
}

void GameUI_PC::showAttackTutorial()
{
    // The bag is put away even when the tutorial turns out not to be due.
    post(HIDE_INVENTORY, this);
    showTutorial(tutorial().isAttackNotShowed, &UI_PC_Tutorial::showAttackTutorial);
}

} // namespace vantor
