#pragma once

#include "hotel/objects/BaseInteractiveComponent.h"

namespace vantor {

/// Ends the run with the secret ending, for a hero who stands on the last basement floor.
class SuperSecretEndingItem final : public BaseInteractiveComponent {
public:
    void action() override;
};

} // namespace vantor
