#pragma once

#include "engine/scene/Component.h"
#include "hotel/building/Places.h"

namespace vantor {

class SkeletonAnimation;
class UI_PC_ClickZone;

/// A floor's lift. It opens for a hero who stands in the hall, and asks the interface for the lift menu.
class Lift final : public Component {
public:
    int floorNum = homeFloorNumber;
    bool isVip = false; ///< It needs the VIP card.
    bool isWorking = true;
    bool byElectricity = false; ///< It stands still for want of power.
    bool isLockedByEnemy = false;
    bool isActive = false; ///< It takes clicks.
    bool isOpened = false;

    /// Reads its state from the floors' records again.
    void refresh();

    void describe(Fields& fields) override;

private:
    void onCreated() override;
    void onEnabled() override;
    Routine keepPolling();
    void poll();
    void onPressed();
    void open();
    void onMenuClosed();
    bool isBroken() const { return !isWorking && !byElectricity; }
    bool isOnHerosFloor() const;
    /// What the hero says in place of opening it; "" when nothing is in the way.
    std::string_view refusal() const;

    Ref<GameObject> hoverImage;
    Ref<GameObject> brokenImage;
    Ref<SkeletonAnimation> graphix;
    Ref<UI_PC_ClickZone> clickZone;
};

} // namespace vantor
