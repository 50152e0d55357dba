#pragma once

#include "engine/time/Random.h"
#include "hotel/objects/BaseInteractiveComponent.h"

namespace vantor {

/// A vending machine. The name of its picture tells what it sells.
class TradingMachine final : public BaseInteractiveComponent {
public:
    /// Trades one of the hero's coins for something from the machine.
    void Pay();

    void action() override;
    void listNeeds(ContentNeeds& needs) const override;

    FreshDice dice; ///< What a trade gives.

private:
    void onCreated() override;
};

} // namespace vantor
