/*
 * Moves a figure from waypoint to waypoint. `findPath` plans a way and starts the routine `walk`,
 * which takes one `stride` a frame and, at each point reached, tries the door ahead and reports
 * the room. Doors and listeners may start or stop a walk from inside the running one, so each walk
 * remembers its number in `walksBegun` and leaves once that has changed. `finish` announces the
 * end of a walk; `stop` and `teleport` drop it silently.
 */
#include "hotel/building/Pathfinder.h"

#include "hotel/building/AreaClick.h"
#include "hotel/building/Places.h"
#include "hotel/building/WayPoint.h"
#include "hotel/enemies/BaseEnemy.h"
#include "hotel/hero/Character.h"

namespace vantor {

namespace {

constexpr float unitsPerSecond = 70; // At a `moveSpeed` of 1.

int stairDirection(const GameObject& from, const GameObject& to)
{
    const Vec2 step = to.position().xy() - from.position().xy();
    // A difference in height of up to 1 counts as level, save at two hall points where the side
    // decides: a step of (-40, 0.5) gives -1 from "point_hall_top" and 0 from
    // "point_hall_bottom_left".
    if (std::abs(step.y) > 1)
        return step.y > 0 ? 1 : -1;
    if (from.name() == "point_hall_top" && step.x < 0)
        return -1;
    return from.name() == "point_hall_middle" && step.x > 0 ? 1 : 0;
}

bool isGuardedHall(const GameObject& room)
{
    if (room.name() != centerRoomName)
        return false;
    // Only the first monster is looked at; once it is dead, the hall no longer stops a walker.
    const auto monsters = room.child("enemies").children();
    const BaseEnemy* first = monsters.empty() ? nullptr : monsters.front()->get<BaseEnemy>();
    return first && !first->isDead();
}

std::optional<WayPoint::Way> wayBetween(const GameObject& start, const GameObject& target)
{
    return start.require<WayPoint>().findWay(
        target, WayPoint::waypointFloorNumber(start), WayPoint::waypointFloorNumber(target));
}

} // namespace

bool Pathfinder::findPath(GameObject* inArea, GameObject* targetWaypointPreSet)
{
    GameObject* target = inArea ? inArea->find(standingPointName) : targetWaypointPreSet;
    if (!target || !target->parent() || !currentWayPoint || (inArea && target == targetWayPoint))
        return false;
    // Planned before the old walk is stopped, so that a target without a way leaves that walk
    // going.
    if (!plan(*target))
        return false;

    walking.stop();
    targetWayPoint = target;
    isMoving = true;
    // The number changes before the routine starts. If it has changed again when `startRoutine`
    // returns, `walking` already belongs to a newer walk and must not be overwritten.
    const int thisWalk = ++walksBegun;
    // Its first step may meet a locked door, which starts yet another walk.
    if (const RoutineHandle started = startRoutine(walk()); walksBegun == thisWalk)
        walking = started;
    return true;
}

bool Pathfinder::plan(GameObject& target)
{
    // Between two points he stands on no waypoint, so a temporary one is put under him to plan
    // from.
    const bool isBetweenPoints = walking.isRunning() && nextPoint && nextPoint != currentWayPoint;
    GameObject* start = isBetweenPoints ? &markPlace() : currentWayPoint.get();
    auto way = wayBetween(*start, target);

    // A way that leads on through the point ahead needs no step back first.
    if (isBetweenPoints && way && std::ranges::count(*way, nextPoint.get()) > 0) {
        start = currentWayPoint;
        way = wayBetween(*start, target);
    }
    if (!way)
        return false;

    currentWayPoint = start;
    // Turned round, because `walk` takes the path from the front and must end at the target.
    movingPath.assign(way->rbegin(), way->rend());
    nextPoint = nullptr;
    return true;
}

GameObject& Pathfinder::markPlace()
{
    GameObject& mark = currentWayPoint->parent()->createChild("temp_waypoint");
    mark.tag = isHero() ? "temp_waypoint_character" : "temp_waypoint_enemy";
    mark.setPosition(object().position());
    // The mark is linked to the points on either side, and both learn of it, so that a way can
    // lead back as well as on.
    mark.add<WayPoint>().connectedPoints = {currentWayPoint, nextPoint};
    currentWayPoint->require<WayPoint>().addTempWaypoint(mark);
    nextPoint->require<WayPoint>().addTempWaypoint(mark);
    tempWaypoints.emplace_back(mark);
    return mark;
}

Routine Pathfinder::walk()
{
    const int thisWalk = walksBegun;
    if (movingPath.empty()) {
        // He is there already. Unless the caller ends the walk itself, he must still come to rest.
        co_await nextFrame();
        if (isMoving)
            finish();
        removeTempWaypoints();
        co_return;
    }

    for (size_t index = 0; index < movingPath.size();) {
        nextPoint = movingPath[index];
        if (stride()) {
            currentWayPoint = nextPoint;
            // Kept apart, since a walk begun by the door check may change `currentWayPoint`.
            const Ref<GameObject> reached = currentWayPoint;
            checkDoorAhead(++index);
            if (reached->name() == standingPointName)
                UpdateFloor(*reached);
            // A newer walk or a `stop` has taken over the path. Calling `finish` here would end
            // the wrong walk.
            if (walksBegun != thisWalk)
                co_return;
            if (currentWayPoint == targetWayPoint || isGuardedHall(*reached->parent()))
                break;
        }
        co_await nextFrame();
    }
    finish();
}

bool Pathfinder::stride()
{
    const Vec3 goal = nextPoint->position();
    checkFlipX.raise(goal.x < currentWayPoint->position().x);
    checkYDirection.raise(stairDirection(*currentWayPoint, *nextPoint));

    // At a `moveSpeed` of 1 a frame of 0.02 seconds covers 1.4 units. The exact comparison below
    // relies on the step ending on the goal and not beyond it.
    const Vec2 place = moveTowards(object().position().xy(), goal.xy(), moveSpeed * unitsPerSecond * Time::delta);
    object().setPosition({place.x, place.y, goal.z});
    return place == goal.xy();
}

// `nextIndex` is the point after the one just reached. With a path of A, "point_hall_bottom_left",
// "waypoint", reaching A passes 1, and the room at index 2 is tried.
void Pathfinder::checkDoorAhead(size_t nextIndex)
{
    if (!isHero())
        return;

    const auto isNamed = [this](size_t index, std::string_view pointName) {
        return index < movingPath.size() && movingPath[index]->name() == pointName;
    };
    // The foot of the stairs is so close to the left door that its lock is tried one point earlier.
    const size_t roomIndex = isNamed(nextIndex, "point_hall_bottom_left") ? nextIndex + 1 : nextIndex;
    if (!isNamed(roomIndex, standingPointName))
        return;
    if (auto* area = movingPath[roomIndex]->parent()->get<AreaClick>())
        area->checkByPathfinder();
}

void Pathfinder::UpdateFloor(const GameObject& waypoint)
{
    const std::string& floorName = WayPoint::floorOf(waypoint).name();
    checkFloorAndWaypoint.raise({floorName, floorName == homeName ? "" : waypoint.parent()->name()});
    onChangedRoom.raise();
}

void Pathfinder::finish()
{
    // A monster may have stopped him short of his target.
    targetWayPoint = currentWayPoint;
    isMoving = false;
    removeTempWaypoints();
    onMovingEnded.raise(*this);
}

void Pathfinder::stop()
{
    walking.stop();
    // `walking` does not hold a walk that is still in its first step, so only the new number makes
    // that one leave.
    ++walksBegun;
    movingPath.clear();
    targetWayPoint = nextPoint = nullptr;
    isMoving = false;
}

void Pathfinder::teleport(GameObject& waypoint)
{
    stop();
    currentWayPoint = waypoint;
    object().setPosition(waypoint.position());
    // Comes last, since `currentWayPoint` may have been one of these marks until now.
    removeTempWaypoints();
}

void Pathfinder::removeTempWaypoints()
{
    for (GameObject* mark : std::exchange(tempWaypoints, {})) {
        if (mark)
            mark->destroy();
    }
}

bool Pathfinder::isHero() const
{
    return object().get<Character>();
}

} // namespace vantor
