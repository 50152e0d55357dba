#pragma once

#include "engine/widgets/UiItem.h"

namespace vantor {

/// The window of tutorial pages. Its flags last for the scene; the settings keep the progress of the run.
class UI_PC_Tutorial final : public Component {
public:
    void showAttackTutorial() { show(attack, isAttackNotShowed); }
    void showHungerTutorial() { show(hunger, isHungerNotShowed); }
    void showCraftTutorial() { show(craft, isCraftNotShowed); }
    void showMarkersTutorial() { show(markers, isMarkersNotShowed); }

    void describe(Fields& fields) override;

    bool isAttackNotShowed = false;
    bool isHungerNotShowed = true;
    bool isCraftNotShowed = true;
    bool isMarkersNotShowed = true;

private:
    void onCreated() override;
    void show(GameObject* page, bool& isNotShowed);
    void hidePages();
    void stopTimeout() { isTimeoutNow = false; }
    void close();

    Ref<GameObject> attack;
    Ref<GameObject> hunger;
    Ref<GameObject> craft;
    Ref<GameObject> markers;
    Ref<UiItem> okButton;
    Ref<GameObject> currentTutorial;
    bool isTimeoutNow = false; ///< A click meant for the house must not close a page unread.
};

} // namespace vantor
