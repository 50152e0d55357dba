#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "hotel/generation/GameData.h"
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

/// The tower rises behind its curtain no more than twelve floors a frame, so that no frame stalls, and stands whole
/// in the ninth frame of its rising.
TEST_F(RaisedTowerTest, TheTowerRisesTwelveFloorsAFrameAndStandsInNine)
{
    Scenes::load("house");
    ASSERT_TRUE(pilot.stepUntil([] { return Scenes::find("Level/floor_99") != nullptr; }, 10));
    const auto floorsRaised = [] {
        const auto& floors = Scenes::require("Level").children();
        // The basement's floors, below the lobby, are the scene's own.
        return std::ranges::count_if(floors, [](const GameObject* floor) {
            const std::string& name = floor->name();
            return name.starts_with("floor_") && std::isdigit(static_cast<unsigned char>(name[6]));
        });
    };
    std::vector<long> raised{floorsRaised()};
    while (!Scenes::require("GameData").require<GameData>().isReady() && raised.size() < 20) {
        pilot.step();
        raised.push_back(floorsRaised());
    }
    EXPECT_THAT(raised, testing::ElementsAre(12, 24, 36, 48, 60, 72, 84, 96, 99));
}

} // namespace
} // namespace vantor
