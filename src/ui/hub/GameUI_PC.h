#pragma once

#include "engine/scene/Component.h"

namespace vantor {

class UI_PC_Tutorial;

/// The hub of the house's interface: it turns events into opened and closed windows, the children of "Modal".
/// A window that opens over another gives the screen back to it on closing.
class GameUI_PC final : public Component {
public:
    /// Whether a window is open.
    bool _isModal = false;

    /// The window on top, or null.
    GameObject* currentOpenedMenu() const;
    bool isAnyWindowButTheBagOpen() const;
    /// Whether the window that holds this component is on top, and so has the keyboard.
    static bool hasKeyboard(const Component& window);
    /// Whether Escape was pressed for that window. One press answers true once.
    static bool takeEscape(const Component& window);

    void showAttackTutorial();

private:
    void onStart() override;
    void update() override;
    void lateUpdate() override;
    void listenForOpenings();
    void listenForClosings();

    GameObject& window(std::string_view name) const;
    void show(GameObject& menu);
    void hide(GameObject& menu);
    /// Closes the windows that the player only browses, to make way for another.
    void putAwayBag();
    void stackWindows();
    void setModalStatus(bool isModal);

    void showSystemMenu();
    void hideInventoryButton();
    void showInventory();
    void showPersInfo();
    void showAttackZonesUI(Object* sender);
    void hideAttackZonesUI();
    void addEnemiesUI(Object* sender);
    void removeEnemiesUI();
    void notePanelsTaken(Object* sender);
    void showSleepMenu();
    void showSleepScreen();
    void showQuest(Object* sender);
    void showQuestPhone();
    void showLiftMenu();
    void hideJournalShowcase();
    void showElevatorDialog(Object* sender);
    void showElevatorSureMenu(Object* sender);
    void ShowSlotMachineSureMenu(Object* sender);
    UI_PC_Tutorial& tutorial() const;
    void showTutorial(bool isDue, void (UI_PC_Tutorial::*showPage)());

    std::vector<Ref<GameObject>> openMenus; ///< From the bottom up.
    Ref<GameObject> inventoryButton;
    Ref<GameObject> sleepOverlay;
    bool arePanelsOwed = false; ///< A monster took every panel with it; those who fight on get theirs back.
};

} // namespace vantor
