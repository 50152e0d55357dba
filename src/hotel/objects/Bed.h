#pragma once

#include "hotel/objects/BaseInteractiveComponent.h"

namespace vantor {

/// Opens the sleep screen.
class Bed final : public BaseInteractiveComponent {
public:
    void action() override;

private:
    void createClickZone() override;
};

} // namespace vantor
