#pragma once

#include "hotel/enemies/BaseEnemy.h"

namespace vantor {

class Pathfinder;

/// The runner. After a blow it may flee to a room three floors down, and wait there. Low in the tower it has a gun.
class EnemyFive final : public BaseEnemy {
public:
    void configurate(const DbObject& record, bool isKnownRoom) override;
    void action() override;
    void sleep(bool isSleep) override;
    void attack(bool isNative) override;
    void listNeeds(ContentNeeds& needs) const override
    {
        BaseEnemy::listNeeds(needs);
        needsOwnSounds(needs, {hardBlowSound, runSound});
        needsAnimations(needs, {"hit2", "idle2", "run"});
    }

    int goAwayChance = 30;

private:
    static constexpr std::string_view runSound = "_run";

    void onDisabled() override { arrive(); }
    void changeState(std::string_view stateName, bool isLoop) override;
    void onAttackComplete() override;
    void nextIdle() { changeState("idle", false); }

    void flee();
    GameObject& chooseRefuge() const;
    void moveInto(GameObject& refuge);
    void release();
    void arrive();

    Ref<Pathfinder> pathfinder;
    Ref<RoomTrigger> charRoomTrigger; ///< Of the room that it fled from.
    bool isHardAttack = false;
    bool isBlocked = false; ///< On the run.
    bool wasUniqueIdle = false;
};

} // namespace vantor
