#pragma once

#include "ui/bag/TapePlayer.h"

namespace vantor {

class Label;
class UiItem;

/// The bag's page of tapes: a shelf to pick one from, and a deck that plays it.
class UI_Dictaphone final : public TapePlayer {
public:
    void describe(Fields& fields) override;

private:
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override { backToPicker(); }
    void showState() override;

    void pick(UiItem& tape);
    void backToPicker();

    std::vector<Ref<UiItem>> tapes; ///< Named "tape_1" and so on, in the order of the `dictaphone` table.
    Ref<GameObject> tapePicker;
    Ref<GameObject> inTape;
    Ref<UiItem> closeBtn;
    Ref<UiItem> playStopBtn;
    Ref<UiItem> nextBtn;
    Ref<UiItem> prevBtn;
    Ref<Label> numOfTapesTxt;
    Ref<Label> subs;
};

} // namespace vantor
