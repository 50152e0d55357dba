#include "core/events/NotificationCenter.h"
#include "engine/time/Time.h"
#include "engine/widgets/UiItem.h"
#include "hotel/building/AreaClick.h"
#include "hotel/building/Lift.h"
#include "hotel/effects/UI_PC_ClickZone.h"
#include "support/BareHouseTest.h"

#include <set>

namespace vantor {
namespace {

using namespace testing;

class BuildingGuardsTest : public BareHouseTest {
protected:
    static Lift& lift(int floor) { return Scenes::require("Level").child<Lift>(floorNameOf(floor) + "/lift"); }

    /// A press that reaches the lift whatever its collider last said, as one does in the frame before its next look.
    static void pressLift(int floor)
    {
        Lift& pressed = lift(floor);
        pressed.object().require<UiItem>().onDown.raise(pressed.object().require<UiItem>());
    }

    static bool standsIn(const GameObject& room)
    {
        return (hero().object().position().xy() - room.child("waypoint").position().xy()).length() < 0.1f;
    }
};

/// A press that reaches a lift is still turned away while he is not standing in its hall: on his way, in a side
/// room, on another floor, or while its doors already open.
TEST_F(BuildingGuardsTest, ALiftPressedBeforeItHasLookedAgainOpensOnlyForAHeroStandingInItsHall)
{
    const struct {
        std::string_view what;
        int floor;
        std::string_view room;
        bool isWalking;
        int pressedTwice;
        int menus;
    } cases[] = {
        {"at rest in the hall", 50, "center", false, 1, 1},
        {"pressed again while its doors open", 50, "center", false, 2, 1},
        {"setting out for a side room", 50, "center", true, 1, 0},
        {"in a side room", 50, "left", false, 1, 0},
        {"in the hall above", 51, "center", false, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startAt(c.floor, c.room);
        pilot.wait(1);
        const int& menus = countPosts(Notifications::SHOW_LIFT_MENU);
        const int menusBefore = menus;
        if (c.isWalking) {
            clickRoom(50, "left");
            ASSERT_TRUE(hero().pathfinder->isMoving);
        }
        for (int press = 0; press < c.pressedTwice; ++press)
            pressLift(50);
        pilot.wait(1);
        EXPECT_EQ(menus - menusBefore, c.menus);
        EXPECT_EQ(lift(50).isOpened, c.menus > 0);
        EXPECT_EQ(hero().isLockedForMoving(), c.menus > 0);
    }
}

/// From a monster's hall a click on a room below is refused, but never one on the lobby: that way is always open.
TEST_F(BuildingGuardsTest, FromAMonstersHallTheRoomsBelowAreBarredButNotTheLobby)
{
    putMonster(2, "center", "enemy_1");
    startAt(3);
    walkTo(2, "right");
    ASSERT_TRUE(standsIn(room(2)));

    const int& refusals = countPosts(Notifications::CLICKED_LOCKED_ROOM);
    walkTo(2, "left");
    EXPECT_TRUE(hasHeroSaid(monsterStopperPhrase));
    EXPECT_TRUE(standsIn(room(2)));
    EXPECT_EQ(refusals, 1);

    walkTo(groundFloorNumber);
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(hero().model().floorName(), floorNameOf(groundFloorNumber));
}

/// The lift of a monster's hall never shows the pointer's hand once it has looked at him near the monster: while he
/// still walks, and once he stands ready to fight.
TEST_F(BuildingGuardsTest, ALiftNeverBeckonsWhileAMonsterIsAtHand)
{
    putMonster(49, "center", "enemy_1");
    startAt(50);
    const UI_PC_ClickZone& zone = lift(49).object().require<UI_PC_ClickZone>();
    std::set<std::pair<bool, std::string>> cursors; ///< Whether he walks, and the lift's pointer, while near.
    float nearFor = 0;
    pilot.afterFrame = [&] {
        nearFor = hero().isNearEnemy ? nearFor + Time::delta : 0;
        if (nearFor > 0.25f) // The lift looks five times a second.
            cursors.emplace(hero().pathfinder->isMoving, zone.cursorState);
    };
    walkTo(49, "right");
    pilot.wait(2);
    pilot.afterFrame = {};
    EXPECT_TRUE(standsIn(room(49)));
    EXPECT_THAT(cursors, ElementsAre(Pair(false, "arrow"), Pair(true, "arrow")));
}

} // namespace
} // namespace vantor
