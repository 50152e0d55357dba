/*
 * Lets the player pick a difficulty and switch the tutorial, and reports the outcome by events.
 * The two choices are kept differently: the difficulty waits in a field for the listener to read,
 * while the tutorial switch is saved at the click.
 */
#include "menus/main/UI_PC_DifficultyLevelMenu.h"

#include "core/db/DbManager.h"
#include "core/saves/SettingsManager.h"
#include "ui/common/SoundSwitches.h"

namespace vantor {

void UI_PC_DifficultyLevelMenu::describe(Fields& fields)
{
    fields("levelButtons", levelButtons);
    fields("levelHardcoreButton", levelHardcoreButton);
    fields("closeButton", closeButton);
    fields("tutorialCheckbox", tutorialCheckbox);
}

void UI_PC_DifficultyLevelMenu::onCreated()
{
    // The hardcore button gets no handler of its own here, so it leads to choose() by being among
    // levelButtons.
    for (const auto& button : levelButtons)
        button->onClick.add(this, &UI_PC_DifficultyLevelMenu::choose);
    closeButton->onClick.add(this, [this] { onNo_evnt.raise(*this); });
    tutorialCheckbox->onClick.add(this, &UI_PC_DifficultyLevelMenu::switchTutorial);

    const bool isHardcoreEnable = db().first("settings").getBool("is_hc_available");
    levelHardcoreButton->setClickable(isHardcoreEnable);
    levelHardcoreButton->object().child<Label>("text").color = Color::bytes(201, 195, 162, isHardcoreEnable ? 1 : 0.3f);
    levelHardcoreButton->object().child("lock").setActive(!isHardcoreEnable);
}

void UI_PC_DifficultyLevelMenu::choose(UiItem& button)
{
    logInfo("{}", button.name());
    // Cuts the six characters of the prefix, so "level_2" gives "2". It has to be set before the
    // event, whose listeners may read it.
    selectedDifficultyLevel = button.name().substr(std::string_view("level_").size());
    onYes_evnt.raise(*this);
}

void UI_PC_DifficultyLevelMenu::switchTutorial()
{
    // The label is then read back from the settings, so it shows what was stored.
    db().first("settings").saveValue("tutorial", !SettingsManager::getI().isTutorialOn());
    showTutorialSwitch();
}

void UI_PC_DifficultyLevelMenu::showTutorialSwitch()
{
    tutorialCheckbox->object().child<Label>("text").text
        = switchText("Tutorial", SettingsManager::getI().isTutorialOn());
}

} // namespace vantor
