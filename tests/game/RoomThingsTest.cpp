#include "hotel/building/RoomObject.h"
#include "hotel/objects/BaseInteractiveComponent.h"
#include "support/HouseTest.h"

namespace vantor {
namespace {

class RoomThings : public HouseTest {};

/// A room that the hero comes into offers its things, as it does beside no monster: each that can still be used, and
/// has its picture switched on or has none of its own. One whose picture is off, or that is used up, takes no click,
/// and leaving the room takes back all that it offered.
TEST_F(RoomThings, ARoomOffersOnlyWhatIsInUseAndShownAndTakesItBackAsHeLeaves)
{
    emptyTower();
    putObject(60, "left", "nightstand", 100);
    putObject(60, "left", "wardrobe", 300);
    putObject(60, "left", "dresser", 500).saveValue("state", usedState);
    placeHero(60);
    loadHouse();

    GameObject& items = room(60, "left").child("items");
    items.child("wardrobe").require<RoomObject>().setEnabled(false);
    items.createChild("unpictured").add<BaseInteractiveComponent>();
    const struct {
        const char* name;
        bool isOffered;
    } things[] = {{"nightstand", true}, {"wardrobe", false}, {"dresser", false}, {"unpictured", true}};
    const auto isOffered
        = [&](const char* name) { return items.child(name).require<BaseInteractiveComponent>().isChecked; };

    walkTo(60, "left");
    for (const auto& [name, offered] : things)
        EXPECT_EQ(isOffered(name), offered) << name << " in the room";
    pilot.click(items.child("wardrobe"));
    pilot.wait(1);
    EXPECT_EQ(db().require("room_objects", "name", "wardrobe").getDataValue("state"), notUsedState)
        << "a thing that is not offered is not searched";

    walkTo(60);
    for (const auto& thing : things)
        EXPECT_FALSE(isOffered(thing.name)) << thing.name << " once he has left";
}

} // namespace
} // namespace vantor
