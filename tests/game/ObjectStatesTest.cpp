#include "engine/skeleton/SkeletonAnimation.h"
#include "hotel/objects/BaseInteractiveComponent.h"
#include "support/BareHouseTest.h"

namespace vantor {
namespace {

using ObjectStatesTest = BareHouseTest;

/// A bird is found as the store left it: one still to come lands a second after the hero is in its room, one that lies
/// on the sill is there at once, and either can be taken once; a bird taken is gone for good.
TEST_F(ObjectStatesTest, ABirdIsFoundAsItWasStoredAndTakenOnce)
{
    const struct {
        std::string stored;
        bool isSeenAtOnce;
        bool isSeenLater;
        std::string pose;
        bool isTaken;
    } cases[] = {
        {"unknown", false, true, "animation", true},
        {"not_used", true, true, "dead_bird", true},
        {"used", false, false, "dead_bird", false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.stored);
        emptyTower();
        db().clearTable("character_inventory");
        putObject(50, "right", "bird", 276).saveValue("state", test.stored);
        placeHero(50, "right");
        pilot.restart();
        loadHouse(); // Half a second in his room.
        GameObject& bird = room(50, "right").child("items/bird");
        const auto& figure = bird.require<SkeletonAnimation>();
        EXPECT_EQ(figure.isEnabled(), test.isSeenAtOnce) << "as he walks in";
        pilot.wait(0.75f);
        EXPECT_EQ(figure.isEnabled(), test.isSeenLater) << "a second later";
        EXPECT_EQ(figure.animationName(), test.pose);

        bird.require<BaseInteractiveComponent>().action();
        pilot.wait(0.5f);
        EXPECT_EQ(storedState("bird"), test.isTaken ? "used" : test.stored);
        EXPECT_EQ(db().count("character_inventory") > 0, test.isTaken) << "what it held";
        EXPECT_FALSE(figure.isEnabled());
    }
}

} // namespace
} // namespace vantor
