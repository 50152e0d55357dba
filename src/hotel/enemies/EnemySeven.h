#pragma once

#include "hotel/enemies/EnemyWithEntrance.h"

namespace vantor {

/// May follow a blow with a second, harder one.
class EnemySeven final : public EnemyWithEntrance {
public:
    void listNeeds(ContentNeeds& needs) const override
    {
        EnemyWithEntrance::listNeeds(needs);
        needsOwnSounds(needs, {hardBlowSound});
        needsAnimations(needs, {"hit2"});
    }

private:
    void onEntranceBegins() override { logInfo("appearance"); }
    void onAttackComplete() override;

    int attackPhase = 0; ///< 1 during the second blow.
};

} // namespace vantor
