#include "core/saves/SettingsManager.h"
#include "engine/graphics/Sprite.h"
#include "hotel/hero/Perks.h"
#include "hotel/progression/Crafting.h"
#include "hotel/progression/PerksManager.h"
#include "support/BareHouseTest.h"

namespace vantor {
namespace {

class RoomLooksTest : public BareHouseTest {
protected:
    static float darkness(int floor, std::string_view word)
    {
        return room(floor, word).child<Sprite>("inactive").color.a;
    }
};

/// Under the pointer a room that he has not seen shows its lit fog, and a dark one that he has seen lightens; each
/// goes back as the pointer leaves.
TEST_F(RoomLooksTest, ARoomUnderThePointerShowsItsFogLitOrLightensItsDarkness)
{
    constexpr float dark = 130.f / 255;
    floorRecord(50).saveValue("right_known", true);
    startAt(50);
    ASSERT_TRUE(room(50, "left").find("unknown"));
    ASSERT_FALSE(room(50, "right").find("unknown"));
    const GameObject& litFog = room(50, "left").child("unknown/hover");
    EXPECT_FALSE(litFog.isActive());
    EXPECT_FLOAT_EQ(darkness(50, "right"), dark);

    pilot.hover(room(50, "left"));
    pilot.step();
    EXPECT_TRUE(litFog.isActive());
    EXPECT_FLOAT_EQ(darkness(50, "left"), dark);

    pilot.hover(room(50, "right"));
    pilot.step();
    EXPECT_FALSE(litFog.isActive());
    EXPECT_FLOAT_EQ(darkness(50, "right"), 0.3f);

    pilot.hover(room(50, "left"));
    pilot.step();
    EXPECT_FLOAT_EQ(darkness(50, "right"), dark);
}

/// The monsters of the room that he is in stand in front of its dark layer; those of every other room behind theirs.
TEST_F(RoomLooksTest, OnlyTheMonstersOfHisRoomStandInFrontOfItsDarkness)
{
    startAt(50, "left");
    for (const std::string_view word : {"right", "center", "left"}) {
        walkTo(50, word);
        for (const std::string_view other : roomWords) {
            const GameObject& place = room(50, other);
            const bool isInFront = place.child("enemies").localPosition.z < place.child("inactive").localPosition.z;
            EXPECT_EQ(isInFront, other == word) << other << " with the hero in the " << word;
        }
    }
}

/// Each part of the home is drawn at the level that the store gives it, the vase by its rose.
TEST_F(RoomLooksTest, TheHomeShowsEachOfItsPartsAtItsOwnLevel)
{
    DbObject levels = db().first("home_progress");
    for (const auto& [part, level] : {std::pair{"bed", 2}, {"table", 3}, {"door", 2}, {"kitchen", 4}, {"rose", 3}})
        levels.setDataValue(part, level);
    levels.save();
    startAt(homeFloorNumber);
    const auto look = [](std::string_view path) { return room(homeFloorNumber).child<Sprite>(path).spriteName(); };
    EXPECT_EQ(look("items/bed"), "bed_2");
    EXPECT_EQ(look("items/table"), "table_3");
    EXPECT_EQ(look("door"), "door_opened_2");
    EXPECT_EQ(look("decor/kitchen"), "kitchen_4");
    EXPECT_EQ(look("decor/vase"), "vase_3");
}

/// An upgrade shows in the home at once, whether it is made at the workbench or given by the perk.
TEST_F(RoomLooksTest, AnUpgradeShowsInTheHomeAtOnce)
{
    const std::function<void()> upgrades[] = {
        [] {
            for (const char* item : {"wood", "rag", "feathers"})
                giveItem(item);
            ASSERT_EQ(Crafting::craft({"wood", "rag", "feathers"}).refusal, Crafting::Refusal::None);
        },
        [] {
            SettingsManager::getI().setActivePerk(Perks::homeUpgrade);
            PerksManager::getI().setStateForCurrentActivePerk(Perks::ready);
            PerksManager::getI().useActivePerk();
        },
    };
    const DbObject recipe = db().require("craft", "result_identity", "bed_2"); // Each upgrade uses it up.
    for (const auto& upgrade : upgrades) {
        SCOPED_TRACE(&upgrade - upgrades);
        putObject(groundFloorNumber, "center", "armchair"); // A bare tower would be taken for a damaged save.
        pilot.restart();
        emptyTower();
        if (DbObject again = recipe; !db().getDataFromTable("craft", "result_identity", "bed_2"))
            db().insert(again);
        DbObject levels = db().first("home_progress");
        for (const auto& [part, level] : {std::pair{"bed", 1}, {"table", 4}, {"door", 3}, {"kitchen", 4}})
            levels.setDataValue(part, level); // All but the bed at their best, so that the perk can only raise it.
        levels.save();
        startAt(homeFloorNumber);
        upgrade();
        pilot.step();
        EXPECT_EQ(room(homeFloorNumber).child<Sprite>("items/bed").spriteName(), "bed_2");
    }
}

} // namespace
} // namespace vantor
