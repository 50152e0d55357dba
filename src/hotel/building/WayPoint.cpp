/*
 * Links waypoints into a graph and finds a way through it, depth first. findWay sets the target
 * and the range of floors, and continueSearch recurses through the neighbours, building the way as
 * it returns. The neighbours come from a copy of the laid-out list, which temporary waypoints join
 * until they are destroyed.
 */
#include "hotel/building/WayPoint.h"

#include "hotel/building/Floor.h"
#include "hotel/building/Places.h"

namespace vantor {

GameObject& WayPoint::floorOf(const GameObject& waypoint)
{
    GameObject* holder = waypoint.parent();
    // "Home" and a single room are floors themselves; any other parent is taken for a room, whose
    // own parent is the floor.
    if (holder && holder->name() != homeName && !Floor::isSingleRoom(*holder))
        holder = holder->parent();
    if (!holder)
        throw GameError(fmt::format("The waypoint {} is on no floor", waypoint.path()));
    return *holder;
}

int WayPoint::waypointFloorNumber(const GameObject& waypoint)
{
    return floorNumberOf(floorOf(waypoint).name());
}

void WayPoint::link(GameObject& waypoint, size_t entry, GameObject& neighbour)
{
    // Writes the laid-out list, so it must run before neighbours() makes its copy.
    auto& points = waypoint.require<WayPoint>().connectedPoints;
    if (entry >= points.size())
        throw GameError(fmt::format("The waypoint {} has no entry {}", waypoint.path(), entry));
    points[entry] = neighbour;
}

std::optional<WayPoint::Way> WayPoint::findWay(
    const GameObject& targetWaypoint, int currentFloorNum, int targetFloorNum)
{
    // Going from floor 5 to floor 3 searches floors 3 to 5 only.
    const auto [lowest, highest] = std::minmax(currentFloorNum, targetFloorNum);
    Search search{&targetWaypoint, lowest, highest, {}};
    return continueSearch(search);
}

std::optional<WayPoint::Way> WayPoint::continueSearch(Search& search)
{
    // Marked before going deeper, or a loop of waypoints would recurse without end.
    search.checkedWaypoints.insert(&object());
    if (&object() == search.target)
        return Way();

    for (GameObject* neighbour : neighbours()) {
        if (!neighbour || neighbour->isDoomed() || search.checkedWaypoints.contains(neighbour))
            continue;
        const int floor = waypointFloorNumber(*neighbour);
        if (floor < search.lowestFloor || floor > search.highestFloor)
            continue;
        if (auto way = neighbour->require<WayPoint>().continueSearch(search)) {
            // Appended on the way back: from A through B to C gives {C, B}, without the start.
            way->push_back(neighbour);
            return way;
        }
    }
    return std::nullopt;
}

std::vector<Ref<GameObject>>& WayPoint::neighbours()
{
    if (!connectedWaypoints)
        connectedWaypoints = connectedPoints;
    return *connectedWaypoints;
}

void WayPoint::addTempWaypoint(GameObject& temporary)
{
    // One direction only: the temporary waypoint's own list is not touched.
    neighbours().emplace_back(temporary);
    temporary.require<WayPoint>().onDestroy_evnt.addUnique(this, &WayPoint::onTempWaypointDestroy);
}

void WayPoint::onTempWaypointDestroy(GameObject& temporary)
{
    std::erase_if(neighbours(), [&temporary](const GameObject* point) { return point == &temporary; });
}

void WayPoint::describe(Fields& fields)
{
    fields("connectedPoints", connectedPoints);
}

} // namespace vantor
