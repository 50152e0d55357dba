/*
 * Adds resuming, leaving for the main menu, a markers box and a speed switch to the sound
 * switches. The buttons are joined once in onStart(), while onEnabled() decides at each opening
 * whether the speed switch shows and fits the window to it.
 */
#include "ui/dialogs/UI_PC_GameplaySystemMenu.h"

#include "core/boot/SceneNames.h"
#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "core/saves/SettingsManager.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Scenes.h"
#include "hotel/hero/Character.h"
#include "ui/dialogs/UI_PC_SpeedSwitcher.h"

namespace vantor {
namespace {

constexpr std::string_view speedSwitcher = "speed_switcher";
/// The speed switch's share of the window's height.
constexpr float speedSwitcherHeight = 140;

} // namespace

void UI_PC_GameplaySystemMenu::describe(Fields& fields)
{
    SoundSwitches::describe(fields);
    fields("controls", controls);
    fields("resumeButton", resumeButton);
    fields("toMainMenuButton", toMainMenuButton);
    fields("markersCheckbox", markersCheckbox);
}

void UI_PC_GameplaySystemMenu::InitializeSpeed()
{
    object().child<UI_PC_SpeedSwitcher>(speedSwitcher).Initialize();
}

void UI_PC_GameplaySystemMenu::onStart()
{
    // The base joins the sound buttons and fills their labels, so leaving this out would leave
    // them dead.
    SoundSwitches::onStart();
    resumeButton->onClick.add(this, [this] { post(Notifications::HIDE_SYSTEM_MENU, this); });
    toMainMenuButton->onClick.add(this, &UI_PC_GameplaySystemMenu::toMainMenu);
    // Set before the handler is added, so that loading the setting cannot run switchMarkers().
    markersCheckbox->setOn(SettingsManager::getI().markers());
    markersCheckbox->onToggle.add(this, &UI_PC_GameplaySystemMenu::switchMarkers);
}

void UI_PC_GameplaySystemMenu::onEnabled()
{
    const bool showsSpeed = !hero().isNearEnemy;
    object().child(speedSwitcher).setActive(showsSpeed);
    fitHeight(showsSpeed);
}

/// Without the speed switch the window is shorter by its share, and what is left moves down to stay in the middle.
void UI_PC_GameplaySystemMenu::fitHeight(bool showsSpeed)
{
    const float cut = showsSpeed ? 0 : speedSwitcherHeight;
    // Only the difference from the last opening is applied, so repeated openings do not add up.
    // Hiding the switch makes the change 140: the window loses 140 and the parts move down by 70.
    // Showing it again makes it -140 and undoes both.
    const float change = cut - std::exchange(heightCut, cut);
    object().require<Sprite>().size.y -= change;
    for (const char* part : {"title", "controls"})
        object().child(part).localPosition.y -= change / 2;
}

void UI_PC_GameplaySystemMenu::switchMarkers()
{
    toShowMarkers = markersCheckbox->isOn();
    SettingsManager::getI().setMarkers(toShowMarkers);
    post(Notifications::UI_SHOW_MARKERS_CHANGED, this);
}

void UI_PC_GameplaySystemMenu::toMainMenu()
{
    // Hides the menu's choices while the loader scene loads in the background.
    controls->setActive(false);
    object().child(speedSwitcher).setActive(false);
    Scenes::loadInBackground(SceneNames::mainMenuLoader);
}

} // namespace vantor
