#pragma once

#include "ui/bag/TapePlayer.h"

namespace vantor {

class Label;
class UiItem;

/// The small tape player over the hotel. It appears with the first tape, and plays each new one as it arrives.
class UI_PC_DictaphoneController final : public TapePlayer {
public:
    void describe(Fields& fields) override;

private:
    void onStart() override;
    void showState() override;
    void playLast();

    Ref<UiItem> icon;
    Ref<GameObject> iconStatePlay;
    Ref<GameObject> iconStatePause;
    Ref<Label> subs; ///< Its parent is the plate behind it.
    Ref<UiItem> counterRightButton;
    Ref<UiItem> counterLeftButton;
    Ref<Label> counterText;
};

} // namespace vantor
