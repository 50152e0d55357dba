#pragma once

#include "hotel/objects/BaseInteractiveComponent.h"

namespace vantor {

/// Something that is used once and gives nothing.
class SimpleInterativeObject final : public BaseInteractiveComponent {
public:
    void action() override;
    void listNeeds(ContentNeeds& needs) const override;
    void configurate(const DbObject& dbObject, bool isKnownRoom) override;
    void checkState() override;
};

} // namespace vantor
