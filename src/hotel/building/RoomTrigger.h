#pragma once

#include "engine/scene/Component.h"

namespace vantor {

/// Notices the hero coming into a room and leaving it.
class RoomTrigger final : public Component {
public:
    bool charIsHere = false;
    Ref<GameObject> linkedRoom;

    /// Enters the room as if the hero had just stepped in, unless he is here already.
    void triggerEntered();
    /// Lights the room and wakes what is in it.
    void charHere(bool toMinusFood);
    void triggerExitHandler();
    void openDoor();
    void closeDoor(bool isWithZCorrection);

    /// Whether the room's click area takes clicks. It lies in front of the room's objects.
    bool RoomColliderEnable() const;
    void setRoomColliderEnable(bool isEnabled);

    void describe(Fields& fields) override;

private:
    void onCreated() override;
    void onStart() override;
    void onHeroEnters();
    void onHeroStays();
    void onAreaClicked();

    void setLit(bool isLit);
    void discover();
    void checkDoctor();
    void showDoor(std::string_view sprite, std::string_view homeSpritePrefix);
    void playSound(std::string_view event);
    void setEnemiesDepth(float depth);
    bool isHome() const;

    bool hasHeroSetOut = false; ///< He has walked since he last stood here.
};

} // namespace vantor
