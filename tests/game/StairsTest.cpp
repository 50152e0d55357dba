#include "hotel/effects/BaseSkeletonAnimation.h"
#include "support/BareHouseTest.h"

namespace vantor {
namespace {

using namespace testing;

class StairsTest : public BareHouseTest {};

/// Each flight of stairs, at the top and the foot of the tower as in its middle, is climbed with the climbing gait
/// and gone down with the other over both of its halves, and the landing where one floor's stairs meet the next is
/// walked flat: no stride of the wrong gait, not even the one that crosses a landing in a single frame.
TEST_F(StairsTest, HeClimbsEachHalfOfAFlightUpGoesDownItDownAndCrossesTheLandingsFlat)
{
    const struct {
        int from;
        int to;
        std::vector<std::string> strides; ///< "from > to: gait", for each stride of the walk.
    } cases[] = {
        {49, 50,
            {"waypoint > point_hall_bottom_left: walk", "point_hall_bottom_left > point_hall_middle: walk_stairs_up",
                "point_hall_middle > point_hall_top: walk_stairs_up", "point_hall_top > point_hall_out_down: walk",
                "point_hall_out_down > waypoint: walk"}},
        {50, 49,
            {"waypoint > point_hall_out_down: walk", "point_hall_out_down > point_hall_top: walk",
                "point_hall_top > point_hall_middle: walk_stairs_down",
                "point_hall_middle > point_hall_bottom_left: walk_stairs_down",
                "point_hall_bottom_left > waypoint: walk"}},
        {topFloorNumber, homeFloorNumber,
            {"waypoint > point_hall_bottom_left: walk", "point_hall_bottom_left > point_hall_middle: walk_stairs_up",
                "point_hall_middle > point_hall_top: walk_stairs_up", "point_hall_top > waypoint_out: walk",
                "waypoint_out > waypoint: walk"}},
        {homeFloorNumber, topFloorNumber,
            {"waypoint > waypoint_out: walk", "waypoint_out > point_hall_top: walk",
                "point_hall_top > point_hall_middle: walk_stairs_down",
                "point_hall_middle > point_hall_bottom_left: walk_stairs_down",
                "point_hall_bottom_left > waypoint: walk"}},
        {groundFloorNumber + 1, groundFloorNumber,
            {"waypoint > point_hall_out_down: walk", "point_hall_out_down > waypoint_out: walk",
                "waypoint_out > stairs_foot: walk_stairs_down", "stairs_foot > waypoint: walk"}},
        {groundFloorNumber, groundFloorNumber + 1,
            {"waypoint > stairs_foot: walk", "stairs_foot > waypoint_out: walk_stairs_up",
                "waypoint_out > point_hall_out_down: walk", "point_hall_out_down > waypoint: walk"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("from {} to {}", c.from, c.to));
        startAt(c.from);
        std::vector<std::string> strides;
        Pathfinder& walker = *hero().pathfinder;
        // After the hero's own handler, so that the gait is the one that this stride gave him.
        walker.checkYDirection.add(&walker, [&strides, &walker](int) {
            const std::string stride = fmt::format("{} > {}: {}", walker.currentWayPoint->name(),
                walker.nextPoint->name(), hero().animationGraphix->animationName());
            if (strides.empty() || strides.back() != stride)
                strides.push_back(stride);
        });
        walkTo(c.to);
        EXPECT_EQ(strides, c.strides);
    }
}

} // namespace
} // namespace vantor
