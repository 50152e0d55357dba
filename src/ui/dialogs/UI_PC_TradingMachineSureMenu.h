#pragma once

#include "ui/dialogs/UI_PC_ElevatorSureMenu.h"

namespace vantor {

class TradingMachine;

/// Asks whether to put a coin in a vending machine.
class UI_PC_TradingMachineSureMenu final : public UI_PC_ElevatorSureMenu {
public:
    /// Set before the window is shown.
    Ref<TradingMachine> machine;

private:
    void SetItemID() override;
    void SureAction() override;
    void Close() override;
};

} // namespace vantor
