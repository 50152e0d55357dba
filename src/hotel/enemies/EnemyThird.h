#pragma once

#include "hotel/enemies/BaseEnemy.h"

namespace vantor {

/// The newborn, which appears beside the hero in the middle of a fight and leaves no loot.
class EnemyThird final : public BaseEnemy {
public:
    void configurate(const DbObject& record, bool isKnownRoom) override;
    void action() override;
    void idle() override;
    void listNeeds(ContentNeeds& needs) const override
    {
        BaseEnemy::listNeeds(needs);
        needsOwnSounds(needs, {entranceSound});
        needsAnimations(needs, {"appearance"});
    }

private:
    void onStart() override;
    void getDrop() override;
    void appear();
    void onAppeared();
    bool isAppearing() const;

    bool isEnable = false;
};

} // namespace vantor
