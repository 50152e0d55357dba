#pragma once

#include "ui/common/SoundSwitches.h"

namespace vantor {

/// The main menu's settings.
class UI_PC_PrefsMenu final : public SoundSwitches {
public:
    Event<UI_PC_PrefsMenu&> onClose_evnt;

private:
    void onStart() override;
};

} // namespace vantor
