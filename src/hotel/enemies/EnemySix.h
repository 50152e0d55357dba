#pragma once

#include "hotel/enemies/BaseEnemy.h"

namespace vantor {

/// The poisoner. Any blow but its first may be a poisoned one, of which it dies.
class EnemySix final : public BaseEnemy {
public:
    void listNeeds(ContentNeeds& needs) const override
    {
        BaseEnemy::listNeeds(needs);
        needsOwnSounds(needs, {hardBlowSound});
        needsAnimations(needs, {"hit2", "dead2"});
    }
    void attack(bool isNative) override;

private:
    void onAttackComplete() override;
    void death() override;

    bool isPoison = false;
    bool canAttackWithPoison = false;
};

} // namespace vantor
