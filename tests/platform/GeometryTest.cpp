#include "platform/Geometry.h"

#include <gtest/gtest.h>

#include <utility>

namespace vantor {
namespace {

// A click is matched to what lies under it by these boxes: a point on a box's own edge is inside it, and two boxes
// that only touch along an edge do not overlap.
TEST(Geometry, ABoxHoldsItsOwnEdgesAndNothingBeyondThem)
{
    const Rect box{{10, 20}, {30, 60}};
    const struct {
        Vec2 point;
        bool isInside;
    } cases[] = {
        {{10, 20}, true},
        {{30, 60}, true},
        {{10, 60}, true},
        {{30, 20}, true},
        {{20, 40}, true},
        {{9.99f, 40}, false},
        {{30.01f, 40}, false},
        {{20, 19.99f}, false},
        {{20, 60.01f}, false},
    };
    for (const auto& [point, isInside] : cases)
        EXPECT_EQ(box.contains(point), isInside) << point.x << ", " << point.y;
}

TEST(Geometry, BoxesThatOnlyTouchDoNotOverlapAndAnEmptyOneAddsNothingToAnother)
{
    const Rect box{{0, 0}, {10, 10}};
    // Each box beside the one above, and whether the two share any area.
    const std::pair<Rect, bool> cases[] = {
        {{{10, 0}, {20, 10}}, false},
        {{{0, 10}, {10, 20}}, false},
        {{{9.5f, 9.5f}, {20, 20}}, true},
        {{{2, 2}, {3, 3}}, true},
        {{{-5, -5}, {-1, -1}}, false},
    };
    for (const auto& [other, overlaps] : cases) {
        EXPECT_EQ(box.overlaps(other), overlaps) << other.min.x << ", " << other.min.y;
        EXPECT_EQ(other.overlaps(box), overlaps) << other.min.x << ", " << other.min.y;
    }

    const Rect empty{{50, 50}, {50, 60}};
    EXPECT_TRUE(empty.isEmpty());
    for (const Rect& joined : {box.enclosing(empty), empty.enclosing(box)}) {
        EXPECT_EQ(joined.min, box.min);
        EXPECT_EQ(joined.max, box.max);
    }
    const Rect both = box.enclosing({{-5, 4}, {3, 30}});
    EXPECT_EQ(both.min, (Vec2{-5, 0}));
    EXPECT_EQ(both.max, (Vec2{10, 30}));
}

} // namespace
} // namespace vantor
