#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace vantor {

/// Where a walker has come to, in the names that the hero's record uses.
struct WalkerPlace {
    std::string floorName;
    std::string roomName;
};

/// Plans a figure's way over the waypoints, and walks it.
class Pathfinder final : public Component {
public:
    Event<bool> checkFlipX; ///< True when the next point lies to the left.
    Event<int> checkYDirection; ///< -1 down the stairs, 0 level, 1 up.
    Event<const WalkerPlace&> checkFloorAndWaypoint;
    Event<Pathfinder&> onMovingEnded;
    Event<> onChangedRoom;

    Ref<GameObject> currentWayPoint;
    Ref<GameObject> targetWayPoint; ///< Of this walk or the last.
    Ref<GameObject> nextPoint;
    std::vector<Ref<GameObject>> movingPath;
    Ref<GameObject> currentArea; ///< A room that the owner wants remembered.
    bool isMoving = false;
    float moveSpeed = 0;

    /// Starts a walk to the room `inArea` or, with none, to a waypoint, in place of the walk in progress.
    /// False, and nothing changes, when there is no way or that room is the target already.
    bool findPath(GameObject* inArea, GameObject* targetWaypointPreSet = nullptr);
    /// Drops the walk and its target without telling anybody.
    void stop();
    /// Drops the walk and its target, and puts the walker on a waypoint.
    void teleport(GameObject& waypoint);
    bool hasWayToGo() const { return walking.isRunning() && currentWayPoint != targetWayPoint; }
    /// Tells one walk from the next.
    int walkNumber() const { return walksBegun; }

private:
    bool plan(GameObject& target);
    GameObject& markPlace();
    Routine walk();
    /// True on reaching the next point.
    bool stride();
    void checkDoorAhead(size_t nextIndex);
    void UpdateFloor(const GameObject& waypoint);
    void finish();
    void removeTempWaypoints();
    bool isHero() const;

    RoutineHandle walking;
    std::vector<Ref<GameObject>> tempWaypoints;
    int walksBegun = 0;
};

} // namespace vantor
