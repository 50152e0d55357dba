#include "core/events/NotificationCenter.h"
#include "core/saves/CutscenesManager.h"
#include "engine/graphics/Sprite.h"
#include "hotel/building/AreaClick.h"
#include "support/BareHouseTest.h"

namespace vantor {
namespace {

/// A tall, narrow window, as on a screen turned upright: it shows seven floors below the hero, as far as a monster's
/// bar reaches.
constexpr PixelSize uprightWindow{568, 2500};

class RoomBarsTest : public BareHouseTest {
protected:
    RoomBarsTest()
        : BareHouseTest(1, uprightWindow)
    {
    }

    static bool standsIn(const GameObject& room)
    {
        return (hero().object().position().xy() - room.child("waypoint").position().xy()).length() < 0.1f;
    }

    /// Counts the refusals in the house loaded last.
    void watchRefusals() { refusals = &countPosts(Notifications::CLICKED_LOCKED_ROOM); }

    /// Clicks the room at once, whether or not the hero takes clicks just now, and says whether the monster's bar
    /// refused it.
    bool isRefused(int floor, std::string_view word = "center")
    {
        const int before = *refusals;
        pilot.click(room(floor, word));
        return *refusals > before && hasHeroSaid(monsterStopperPhrase);
    }

private:
    const int* refusals = nullptr;
};

/// Standing in a monster's hall he may not go down past it: its own side rooms and the six floors below are barred,
/// the seventh is free. Near the lobby the bar stops at the ground floor and the cellar below it stays open.
TEST_F(RoomBarsTest, FromAMonstersHallTheBarEndsSixFloorsDownOrAtTheGroundFloor)
{
    const struct {
        int monsterFloor;
        std::vector<std::pair<int, std::string_view>> barred;
        std::pair<int, std::string_view> free;
    } cases[] = {
        {50, {{50, "left"}, {50, "right"}, {44, "center"}, {44, "left"}}, {43, "center"}},
        {3, {{3, "left"}, {2, "center"}}, {-2, "center"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.monsterFloor);
        if (&c != cases)
            pilot.restart(); // On the tower that the case before left.
        emptyTower();
        CutscenesManager::getI().unlockCutscene("end_3");
        putMonster(c.monsterFloor, "center", "enemy_1");
        startAt(c.monsterFloor + 1);
        watchRefusals();
        walkTo(c.monsterFloor, "right");
        ASSERT_TRUE(standsIn(room(c.monsterFloor)));

        for (const auto& [floor, word] : c.barred) {
            SCOPED_TRACE(fmt::format("{} {}", floor, word));
            pilot.stepUntil([] { return !hero().isMovingDelayNow; });
            EXPECT_TRUE(isRefused(floor, word));
            waitUntilHeroStands();
            EXPECT_TRUE(standsIn(room(c.monsterFloor)));
        }
        const auto [floor, word] = c.free;
        SCOPED_TRACE(fmt::format("{} {}", floor, word));
        pilot.stepUntil([] { return !hero().isMovingDelayNow; });
        EXPECT_FALSE(isRefused(floor, word));
        waitUntilHeroStands();
        EXPECT_TRUE(standsIn(room(floor, word)));
    }
}

/// A click on a monster's hall bars the floors below it at once, before he gets there: a second click, on the lowest
/// of them, while he sets out from the floor above, is refused, and he goes on to the monster.
TEST_F(RoomBarsTest, AClickOnAMonstersHallBarsTheFloorsBelowItAtOnce)
{
    putMonster(50, "center", "enemy_1");
    startAt(51);
    watchRefusals();
    clickRoom(50);
    ASSERT_TRUE(hero().pathfinder->isMoving);
    ASSERT_EQ(heroPlace(), "floor_51/room_center");

    EXPECT_TRUE(isRefused(44));
    waitUntilHeroStands();
    EXPECT_TRUE(standsIn(room(50)));
}

/// A lock looks shut while a try without its key fails, and open from the moment the key turns; the door follows,
/// and the open lock takes no more keys.
TEST_F(RoomBarsTest, ALockLooksOpenFromTheMomentItsKeyTurns)
{
    const std::string lock = "door_locker_2_left";
    putObject(49, "center", lock, 0);
    startAt(49);
    GameObject& locker = room(49).child("items/" + lock);
    const auto& door = room(49, "left").require<AreaClick>();

    pilot.click(locker);
    EXPECT_EQ(locker.require<Sprite>().spriteName(), lock);
    EXPECT_EQ(storedState(lock), "not_used");
    EXPECT_TRUE(door.isLocked);

    giveItem("door_locker_2_item", 2);
    pilot.click(locker);
    EXPECT_EQ(locker.require<Sprite>().spriteName(), lock + "_used");
    EXPECT_EQ(storedState(lock), "used");
    EXPECT_FALSE(door.isLocked);

    pilot.click(locker);
    EXPECT_EQ(countInBag("door_locker_2_item"), 1) << "an open lock takes no second key";
}

} // namespace
} // namespace vantor
