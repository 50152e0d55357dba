/*
 * Checks which lifts mark themselves, take clicks, show as broken or light up, depending on where
 * the hero and the pointer are. Each table case starts the hero in a place, lets time pass and
 * only then looks the lift up in the scene. The hover test moves a simulated pointer instead and
 * steps one frame after each move, before it reads the glow.
 */
#include "engine/graphics/Sprite.h"
#include "engine/widgets/UiItem.h"
#include "hotel/building/Lift.h"
#include "support/BareHouseTest.h"

namespace vantor {
namespace {

class LiftStatesTest : public BareHouseTest {
protected:
    static Lift& lift(int floor) { return Scenes::require("Level").child<Lift>(floorNameOf(floor) + "/lift"); }

    /// The lift's marker, or "" where it shows none.
    std::string markerOf(int floor) const
    {
        // Visibility is asked before the sprite, so a hidden icon counts as none whatever picture
        // it holds.
        const std::string path = fmt::format("{}/lift/action_icon", floorNameOf(floor));
        return pilot.isShown(path) ? pilot.object(path).require<Sprite>().spriteName() : "";
    }
};

/// A lift takes him, and is marked as taking him, only from its own floor's hall, and never while broken; a broken
/// one shows that it is.
TEST_F(LiftStatesTest, ALiftIsMarkedAndTakesClicksOnlyFromItsHallWhileItWorks)
{
    // Written before the first startAt, so that the hero comes into a house where this lift is
    // already broken.
    floorRecord(49).saveValue("lift_enabled", false);
    const struct {
        int floor;
        std::string_view room;
        int liftFloor;
        bool isTaken;
        bool isShownBroken;
    } cases[] = {
        {50, "center", 50, true, false},
        {50, "left", 50, false, false},
        {50, "right", 50, false, false},
        {51, "center", 50, false, false},
        {49, "center", 49, false, true},
        {homeFloorNumber, "center", homeFloorNumber, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("the hero on {} in the {}, the lift of {}", c.floor, c.room, c.liftFloor));
        startAt(c.floor, c.room);
        pilot.wait(1);
        const Lift& asked = lift(c.liftFloor);
        EXPECT_EQ(asked.isActive, c.isTaken);
        EXPECT_EQ(asked.object().require<UiItem>().isClickable(), c.isTaken);
        EXPECT_EQ(markerOf(c.liftFloor), c.isTaken ? "action_icon_eye" : "");
        EXPECT_EQ(asked.object().child("broken").isActive(), c.isShownBroken);
    }
}

TEST_F(LiftStatesTest, ALiftLightsUpOnlyWhileThePointerIsOverIt)
{
    startAt(50);
    pilot.wait(1);
    const GameObject& glow = lift(50).object().child("hover");
    EXPECT_FALSE(glow.isActive());
    pilot.hover(lift(50).object());
    pilot.step();
    EXPECT_TRUE(glow.isActive());
    // Pointing at something else is what takes the pointer off the lift.
    pilot.hover(room(50, "left"));
    pilot.step();
    EXPECT_FALSE(glow.isActive());
}

} // namespace
} // namespace vantor
