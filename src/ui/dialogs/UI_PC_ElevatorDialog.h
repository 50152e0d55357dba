#pragma once

#include "engine/time/Random.h"
#include "ui/dialogs/UI_PC_ElevatorSureMenu.h"

namespace vantor {

/// Offers to repair a power shield without its part, which is hungry work and may cost something or fail.
class UI_PC_ElevatorDialog final : public UI_PC_ElevatorSureMenu {
public:
    Random rnd; ///< The bodged repair's dice; a test loads them.

private:
    void SureAction() override;
    void Close() override;
};

} // namespace vantor
