#pragma once

#include "ui/quests/QuestComputer.h"

namespace vantor {

/// The computer with a deleted report in its bin, to be restored and printed. Anything else crashes it.
class SpecialQuest_Windows95 final : public QuestComputer {
public:
    void describe(Fields& fields) override;

private:
    void onCreated() override;
    void clearScreen() override;
    void showDesktop() override;
    Routine crash();
    void restore();
    void askToPrint();
    void print();

    Ref<UiItem> myComputerIcon;
    Ref<UiItem> basketIcon;
    Ref<UiItem> startButton;
    Ref<GameObject> printDialog;
    bool documentIsAdded = false;
};

} // namespace vantor
