#pragma once

#include "core/db/DbObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Random.h"
#include "hotel/hero/Perks.h"

namespace vantor {

/// Applies and recharges the active perk, applies the passive perks that belong to no other rule, and unlocks perks.
class PerksManager final : public Object {
public:
    static PerksManager& getI();

    /// When the house is built.
    void startWithPerks();
    /// First thing in every hunger step.
    void characterPathIteration();

    /// "" when the run has no active perk.
    std::string getStateOfCurrentActivePerk() const;
    void setStateForCurrentActivePerk(std::string_view state);
    /// Does nothing unless the perk is ready or prepared.
    void useActivePerk();

    /// Marks the perks that the hero's floor unlocks.
    void checkForNewPerks();
    /// Grants the marked perks, and returns their records.
    std::vector<DbObject> getNewPerks();
    /// Drops the marks.
    void dontAddNewPerks();
    Random rnd; ///< The perks' draws; a test loads them.

private:
    void leakItem();
    void updatePerkCounters();
    void upgradeHome();
    void openMagicBox();

    int passivePerkSixIterator = 0;
};

} // namespace vantor
