#pragma once

namespace vantor {

struct LiftState {
    bool isEnabled = false;
    bool byElectricity = false; ///< It stands still for want of power, and is not broken.
};

class LiftsManager {
public:
    static LiftsManager& getI();

    /// A lift that is whole works when its floor and every floor above it, up to the 98th, have power.
    LiftState checkLiftIsEnabled(int numOfFloor) const;
};

} // namespace vantor
