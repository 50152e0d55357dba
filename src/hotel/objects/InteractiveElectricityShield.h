#pragma once

#include "engine/time/Random.h"
#include "hotel/objects/BaseInteractiveComponent.h"

namespace vantor {

/// The fuse box that powers its floor and the four below. A broken one needs one spare part.
class InteractiveElectricityShield final : public BaseInteractiveComponent {
public:
    static constexpr int floorsServed = 5;

    /// Takes `itemName` from the hero, unless it is "".
    void repair(const std::string& itemName);

    struct Bodge {
        bool isRepaired = false;
        std::string lostItem; ///< "" when he lost nothing.
    };
    /// Mends it without the part: hungry work, paid with health where food runs out, that may fail and may cost him a
    /// material or a weapon either way. The dice are the dialog's, which offers it.
    Bodge bodge(Random& dice);

    void action() override;
    void listNeeds(ContentNeeds& needs) const override;
    void configurate(const DbObject& dbObject, bool isKnownRoom) override;
    void sleep(bool isSleep) override;

    FreshDice partDice; ///< Which part a broken one needs.

private:
    void powerFloors();

    Ref<GameObject> crashedAnimation;
};

} // namespace vantor
