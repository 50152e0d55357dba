#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "support/HouseTest.h"

namespace vantor {
namespace {

using RaisedTowerTest = HouseTest;

TEST_F(RaisedTowerTest, EachFloorShowsItsNumberAndItsSideRoomsTheWallpaperThatTheyWereGiven)
{
    emptyTower();
    DbObject fiftieth = floorRecord(50);
    fiftieth.setDataValue("left_background", "bg3");
    fiftieth.saveValue("right_background", "");
    floorRecord(49).saveValue("right_background", "bg12");
    placeHero(50);
    loadHouse();

    const auto wallpaper = [](int floor, std::string_view word) {
        return room(floor, word).child<Sprite>("room_background").spriteName();
    };
    EXPECT_EQ(wallpaper(50, "left"), "bg3");
    EXPECT_EQ(wallpaper(50, "right"), "bg1") << "a bare room keeps the template's";
    EXPECT_EQ(wallpaper(49, "right"), "bg12");
    for (const int floor : {50, 49, 2})
        EXPECT_EQ(room(floor).parent()->child<Label>("hall_floor_number").text, std::to_string(floor));
}

} // namespace
} // namespace vantor

namespace vantor {
namespace {

/// A floor without power carries the sign of it, with its own number; one with power, and the lobby, none.
TEST_F(RaisedTowerTest, AFloorWithoutPowerShowsItsOwnNumberOnItsSign)
{
    emptyTower();
    for (const int floor : {45, groundFloorNumber})
        floorRecord(floor).saveValue("shield_enabled", false);
    placeHero(46);
    loadHouse();
    const auto sign = [](int floor) -> std::string {
        const GameObject* dark = room(floor).parent()->find("no_electricity");
        return dark ? dark->child<Label>("floor_num").text : "";
    };
    EXPECT_EQ(sign(45), "45");
    EXPECT_EQ(sign(46), "");
    EXPECT_FALSE(Scenes::require("Level").child(floorNameOf(groundFloorNumber)).find("no_electricity"));
}

} // namespace
} // namespace vantor
