/*
 * Works out from the floors' records whether a lift runs, is broken or lacks power, reading them
 * anew at each call.
 */
#include "hotel/building/LiftsManager.h"

#include "core/db/DbManager.h"
#include "engine/Runtime.h"
#include "hotel/building/Floor.h"
#include "hotel/building/Places.h"

namespace vantor {

LiftsManager& LiftsManager::getI()
{
    return service<LiftsManager>();
}

LiftState LiftsManager::checkLiftIsEnabled(int numOfFloor) const
{
    const auto floor = Floor::recordOf(numOfFloor);
    if (!floor || floor->getDataValue("lift_enabled") == "False")
        return {};

    for (const DbObject& dark : db().fetch("floors", "shield_enabled", "False")) {
        const int number = floorNumberOf(dark.getDataValue("name"));
        // For floor 50, a dark floor 60 stops the lift, while a dark 40 or 99 does not. Floor 99
        // counts only for its own lift.
        if (number == numOfFloor || (number > numOfFloor && number < topFloorNumber))
            return {.byElectricity = true};
    }
    return {.isEnabled = true};
}

} // namespace vantor
