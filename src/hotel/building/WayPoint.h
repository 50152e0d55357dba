#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <unordered_set>

namespace vantor {

/// A place where a figure can stand or turn.
class WayPoint final : public Component {
public:
    using Way = std::vector<GameObject*>;

    /// The neighbours as the scene lays them out. Empty entries are for the hotel's build to fill.
    std::vector<Ref<GameObject>> connectedPoints;
    Event<GameObject&> onDestroy_evnt;

    /// The floor object or "Home" that a waypoint belongs to.
    static GameObject& floorOf(const GameObject& waypoint);
    static int waypointFloorNumber(const GameObject& waypoint);
    /// Fills an entry of a waypoint's `connectedPoints`.
    static void link(GameObject& waypoint, size_t entry, GameObject& neighbour);

    /// The first way that keeps between the two floors, from the target back to the first step.
    std::optional<Way> findWay(const GameObject& targetWaypoint, int currentFloorNum, int targetFloorNum);

    void addTempWaypoint(GameObject& temporary);
    void onTempWaypointDestroy(GameObject& temporary);

    void describe(Fields& fields) override;

private:
    struct Search {
        const GameObject* target = nullptr;
        int lowestFloor = 0;
        int highestFloor = 0;
        std::unordered_set<const GameObject*> checkedWaypoints;
    };

    void onDestroyed() override { onDestroy_evnt.raise(object()); }
    std::optional<Way> continueSearch(Search& search);
    std::vector<Ref<GameObject>>& neighbours();

    std::optional<std::vector<Ref<GameObject>>> connectedWaypoints; ///< Fixed at the first search.
};

} // namespace vantor
