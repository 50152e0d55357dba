#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Random.h"

namespace vantor {

/// Gives the hero what its object holds, and sends a picture of each item flying to the bag.
class DropGeneragor final : public Component {
public:
    /// Asks `getDrop` for whatever a search of this object yields.
    static constexpr std::string_view randomLoot = "NOTHING";

    void describe(Fields& fields) override;
    void setConfig(int floor) { floorNum = floor; }

    /// An item's identity, `randomLoot`, or "" for nothing at all.
    void getDrop(std::string_view specialDropName);

    std::string dropListName; ///< "empty" switches the drop off.
    int floorNum = 0;
    FreshDice remarkDice; ///< Whether the hero remarks on what he found.

private:
    bool give(const std::string& identity, float delay);
    Vec2 launchPoint() const;
};

} // namespace vantor
