#pragma once

#include "hotel/objects/BaseInteractiveComponent.h"

namespace vantor {

/// The hotel's front door: it ends the run with the ending that the story has reached.
class FinishGameObject final : public BaseInteractiveComponent {
public:
    void action() override;
};

} // namespace vantor
