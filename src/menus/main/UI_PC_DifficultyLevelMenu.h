#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/UiItem.h"

namespace vantor {

/// The choice of difficulty, and the tutorial switch. A level's button is named "level_" and its digit.
class UI_PC_DifficultyLevelMenu final : public Component {
public:
    Event<UI_PC_DifficultyLevelMenu&> onYes_evnt;
    Event<UI_PC_DifficultyLevelMenu&> onNo_evnt;

    /// Not stored until the new game begins, so that backing out leaves the saved run as it was.
    std::string selectedDifficultyLevel;

    void describe(Fields& fields) override;

private:
    void onCreated() override;
    void onEnabled() override { showTutorialSwitch(); }
    void choose(UiItem& button);
    void switchTutorial();
    void showTutorialSwitch();

    std::vector<Ref<UiItem>> levelButtons;
    Ref<UiItem> levelHardcoreButton;
    Ref<UiItem> closeButton;
    Ref<UiItem> tutorialCheckbox;
};

} // namespace vantor
