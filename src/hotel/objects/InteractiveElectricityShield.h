#pragma once

#include "hotel/objects/BaseInteractiveComponent.h"

namespace vantor {

/// The fuse box that powers its floor and the four below. A broken one needs one spare part.
class InteractiveElectricityShield final : public BaseInteractiveComponent {
public:
    static constexpr int floorsServed = 5;

    /// Takes `itemName` from the hero, unless it is "".
    void repair(const std::string& itemName);

    void action() override;
    void listNeeds(ContentNeeds& needs) const override;
    void configurate(const DbObject& dbObject, bool isKnownRoom) override;
    void sleep(bool isSleep) override;

private:
    void powerFloors();

    Ref<GameObject> crashedAnimation;
};

} // namespace vantor
