#include "hotel/building/Basement.h"

#include "core/db/DbManager.h"
#include "hotel/building/Floor.h"
#include "hotel/building/Places.h"
#include "hotel/building/WayPoint.h"

#include <algorithm>

namespace vantor {

namespace {

struct BasementFloor {
    std::string_view sceneName;
    int number = 0;
    Vec3 place;
};

constexpr BasementFloor basementFloors[] = {
    {"zero_floor", -2, {45, -21465, -20}},
    {"minus_one_floor", -3, {45, -21682, -20}},
    {"boss_floor", -4, {1136, -21682, -20}},
    {"floor_after_boss", -5, {2272, -21682, -20}},
    {"floor_-6", -6, {2272, -21465, -20}},
    {"floor_-7", -7, {2272, -21248, -20}},
};

struct Link {
    std::string_view waypoint;
    size_t entry = 0;
    std::string_view neighbour;
};

// There is no way back from the boss to the floor before it.
constexpr Link links[] = {
    {"floor_-2/waypoint_out", 1, "floor_1/waypoint_to_minus_one"},
    {"floor_1/waypoint_to_minus_one", 1, "floor_-2/waypoint_out"},
    {"floor_-3/waypoint_out", 1, "floor_-2/waypoint_reverse"},
    {"floor_-2/waypoint_reverse", 2, "floor_-3/waypoint_out"},
    {"floor_-3/waypoint", 1, "floor_-4/left_waypoint"},
    {"floor_-5/waypoint", 1, "floor_-4/right_waypoint"},
    {"floor_-4/right_waypoint", 1, "floor_-5/waypoint"},
    {"floor_-6/waypoint_reverse", 2, "floor_-5/waypoint_out"},
    {"floor_-5/waypoint_out", 1, "floor_-6/waypoint_reverse"},
    {"floor_-7/waypoint", 0, "floor_-6/waypoint_out"},
    {"floor_-6/waypoint_out", 1, "floor_-7/waypoint"},
};

// The way down from the lobby. It has no branches, so a hero stored on one of these floors has walked through
// every one before it. The boss's floor is left out: its dark layer belongs to the fight.
constexpr int wayDown[] = {groundFloorNumber, -2, -3, -5, -6, -7};

/// Floors of one room have no record to remember their fog in, so it is cleared again from where the hero is.
void clearFogBehindHero(GameObject& level)
{
    const int heroFloor = floorNumberOf(db().first("character").getDataValue("floor_name"));
    if (heroFloor > groundFloorNumber)
        return;
    for (const int number : wayDown) {
        if (number < heroFloor)
            return;
        if (GameObject* fog = level.child(floorNameOf(number)).find("unknown"))
            fog->destroy();
    }
}

} // namespace

bool isBasementOpen()
{
    const std::string unlocked = db().require("cutscenes", "name", "end_3").getDataValue("is_unlocked");
    return unlocked.find("True") != std::string::npos;
}

bool isBasementFloor(int number)
{
    return std::ranges::find(basementFloors, number, &BasementFloor::number) != std::end(basementFloors);
}

void openBasementIfUnlocked(GameObject& groundFloor)
{
    if (!isBasementOpen())
        return;

    groundFloor.child("secret_door").setActive(true);
    GameObject& level = *groundFloor.parent();
    for (const auto& [sceneName, number, place] : basementFloors) {
        GameObject& floor = level.child(sceneName);
        floor.setName(floorNameOf(number));
        floor.localPosition = place;
        floor.require<Floor>().index = number;
        floor.setActive(true);
    }
    for (const auto& [waypoint, entry, neighbour] : links)
        WayPoint::link(level.child(waypoint), entry, level.child(neighbour));
    clearFogBehindHero(level);
}

} // namespace vantor
