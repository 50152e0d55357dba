#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/UiItem.h"
#include "hotel/progression/EventsManager.h"

namespace vantor {

/// Lets the player choose how long to sleep, and shows what that costs and gives.
class UI_PC_SleepingManager final : public Component {
public:
    // What he would wake with.
    float numOfHealth = 0;
    float numOfFood = 0;

    void describe(Fields& fields) override;

private:
    void onCreated() override;
    void onEnabled() override;
    void update() override;
    void setHours(int hours);
    void sleep();
    void close();

    Ref<UiItem> plusButton;
    Ref<UiItem> minusButton;
    Ref<UiItem> closeButton;
    Ref<UiItem> sleepButton;
    Ref<Label> hours_txt;
    int numOfHours = 0;
    EventsManager::Rested planned;
};

} // namespace vantor
