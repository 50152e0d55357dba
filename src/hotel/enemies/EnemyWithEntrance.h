#pragma once

#include "hotel/enemies/BaseEnemy.h"

namespace vantor {

/// A monster that makes an entrance when it first sees the hero.
class EnemyWithEntrance : public BaseEnemy {
public:
    void idle() override;
    void attack(bool isNative) override;
    void listNeeds(ContentNeeds& needs) const override
    {
        BaseEnemy::listNeeds(needs);
        needsAnimations(needs, {"appearance"});
    }

protected:
    void showHurt() override;
    virtual void onEntranceBegins() = 0;

private:
    void onEntranceEnded();

    bool hasBegun = false;
    bool isKnown = false; ///< The entrance is over, or a blow has cut it short.
};

} // namespace vantor
