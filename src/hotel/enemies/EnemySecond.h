#pragma once

#include "hotel/enemies/BaseEnemy.h"

namespace vantor {

/// The swallower. It has to rest between blows, and in the lower half of the tower its corpse gives birth.
class EnemySecond final : public BaseEnemy {
public:
    void endAttackItaration() override;
    void listNeeds(ContentNeeds& needs) const override
    {
        BaseEnemy::listNeeds(needs);
        needsOwnSounds(needs, {birthSound});
        needsAnimations(needs, {"stomach", "dead2"});
    }

    bool toLockHeroAfterDeath() const override { return givesBirth(); }

private:
    /// The fight waits for its fall, to know what its corpse does.
    bool isCountedWhenFallen() const override { return true; }
    void becomeCorpse() override;
    bool givesBirth() const;
    static constexpr std::string_view birthSound = "_stomach";
    void beginBirth();
    DbObject conceive() const;
    void giveBirth();

    int slowCounter = 1;
    DbObject newborn{"room_objects"};
};

} // namespace vantor
