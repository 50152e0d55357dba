/*
 * A roll against hardDamagePercents sends about 40 attacks in 100 to attackHard with 2, and the
 * rest to the base attack with true, whatever flag came in.
 */
#pragma once

#include "hotel/enemies/BaseEnemy.h"

namespace vantor {

/// Often strikes twice as hard.
class EnemyFour final : public BaseEnemy {
public:
    void listNeeds(ContentNeeds& needs) const override
    {
        BaseEnemy::listNeeds(needs);
        needsOwnSounds(needs, {hardBlowSound});
        needsAnimations(needs, {"hit2"});
    }
    void attack(bool) override { rolls(hardDamagePercents) ? attackHard(2) : BaseEnemy::attack(true); }

private:
    static constexpr int hardDamagePercents = 40;
};

} // namespace vantor
