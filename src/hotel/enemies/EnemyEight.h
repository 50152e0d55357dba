/*
 * Overrides the base monster's blow, hurt and animation steps, so that the health left decides its
 * look and its zones.
 */
#pragma once

#include "hotel/enemies/EnemyWithEntrance.h"

namespace vantor {

/// At half its health it breaks open: other pictures, and other body zones.
class EnemyEight final : public EnemyWithEntrance {
public:
    void configurate(const DbObject& record, bool isKnownRoom) override;
    void attack(bool isNative) override;
    bool attacked(float amount) override;
    void listNeeds(ContentNeeds& needs) const override;

private:
    static constexpr std::string_view woundSound = "_wounded";

    // The entrance itself comes from the parent class; this adds only the sound.
    void onEntranceBegins() override { ownSound(entranceSound); }
    std::vector<std::string> zoneLayouts() const override;
    void changeState(std::string_view stateName, bool isLoop) override;
    void nextIdle() { changeState("idle", false); }
    std::string woundedForm(std::string_view stateName);
    void checkZones();

    // Whether the last idle was "idle2"; the next one is then plain.
    bool wasUniqueIdle = false;
};

} // namespace vantor
