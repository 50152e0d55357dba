/*
 * Registers the component classes of the main menu, the settings and the story screens. The
 * includes are grouped by those three folders, while the adds run in one alphabetical list across
 * them, so a new class goes in by its name and not beside the others of its folder. Each include
 * has one add.
 */
#include "app/Components.h"

#include "menus/main/AchievementsScreen.h"
#include "menus/main/BuildVersionChecker.h"
#include "menus/main/UI_MainMenuBackground.h"
#include "menus/main/UI_PC_DifficultyLevelMenu.h"
#include "menus/main/UI_PC_MainMenu.h"
#include "menus/main/UI_PC_ModsMenu.h"
#include "menus/main/UI_PC_ModsMenuItem.h"
#include "menus/main/UI_PC_SureMenu.h"
#include "menus/settings/PurchaseDeveloperTipsButton.h"
#include "menus/settings/UI_PC_CutscenesMenu.h"
#include "menus/settings/UI_PC_LangSwitcher.h"
#include "menus/settings/UI_PC_PrefsMenu.h"
#include "menus/story/Credits.h"
#include "menus/story/CutscenesShowcase.h"
#include "menus/story/RandomAdvance.h"
#include "menus/story/UI_PC_DeathMenu.h"
#include "menus/story/UI_TweetAboutEnding.h"

namespace vantor {

void addMenuComponents(ComponentTable& table)
{
    table.add<AchievementsScreen>();
    table.add<BuildVersionChecker>();
    table.add<Credits>();
    // Not to be confused with UI_PC_CutscenesMenu below: this one comes from the story folder,
    // that one from the settings.
    table.add<CutscenesShowcase>();
    table.add<PurchaseDeveloperTipsButton>();
    table.add<RandomAdvance>();
    table.add<UI_MainMenuBackground>();
    table.add<UI_PC_CutscenesMenu>();
    table.add<UI_PC_DeathMenu>();
    table.add<UI_PC_DifficultyLevelMenu>();
    table.add<UI_PC_LangSwitcher>();
    table.add<UI_PC_MainMenu>();
    table.add<UI_PC_ModsMenu>();
    table.add<UI_PC_ModsMenuItem>();
    table.add<UI_PC_PrefsMenu>();
    table.add<UI_PC_SureMenu>();
    table.add<UI_TweetAboutEnding>();
}

} // namespace vantor
