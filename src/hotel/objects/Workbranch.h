#pragma once

#include "hotel/objects/BaseInteractiveComponent.h"

namespace vantor {

/// The workbench, which opens the bag.
class Workbranch final : public BaseInteractiveComponent {
public:
    void action() override;

private:
    void createClickZone() override;
};

} // namespace vantor
