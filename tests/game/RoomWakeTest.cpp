#include "core/saves/SettingsManager.h"
#include "hotel/building/AreaObjects.h"
#include "hotel/enemies/EnemyFive.h"
#include "hotel/fight/FightingManager.h"
#include "hotel/hero/Perks.h"
#include "support/HouseTest.h"
#include "support/Strike.h"

namespace vantor {
namespace {

/// A room's things sleep while the hero is elsewhere, and only its own monsters' deaths wake them.
class RoomWakeTest : public HouseTest {
protected:
    /// A hero who outlasts any fight and whose every blow lands, on floor 60.
    static void toughHero()
    {
        outlastAnyFight().saveValue("is_poison", false);
        DbObject specs = db().first("character_specs");
        specs.setDataValue("accuracy", 100);
        specs.setDataValue("accuracy_factor", 1);
        specs.setDataValue("speed_factor", 0);
        specs.saveValue("dexterity_factor", -1);
        SettingsManager::getI().setPassivePerk(Perks::noRetreat);
    }

    static bool isAtEase() { return !hero().isInExchange() && !hero().isLockedForMoving(); }

    /// In the left room of floor 60 with a nightstand and a runner that outlasts the test and flees at its first blow.
    EnemyFive& meetRunnerBesideANightstand()
    {
        emptyTower();
        putMonster(60, "left", "enemy_5").saveValue("state", EnemyState::live);
        putObject(60, "left", "nightstand", 60);
        placeHero(60);
        toughHero();
        loadHouse();
        walkTo(60, "left");
        auto& runner = room(60, "left").child<EnemyFive>("enemies/enemy_5");
        runner.health = runner.baseHealth = 1000;
        runner.goAwayChance = 101;
        return runner;
    }

    void killInFight(BaseEnemy& enemy)
    {
        enemy.health = 0.1f;
        while (!enemy.isDead()) {
            strikeOnce(pilot, enemy);
            ASSERT_TRUE(pilot.stepUntil([&] { return enemy.isDead() || isAtEase(); }));
        }
        pilot.wait(2);
    }
};

/// A runner that fled the room it was met in and dies in its refuge wakes nothing in the room it left: the hero is
/// not there, and that room's hold on its monster went with it.
TEST_F(RoomWakeTest, ARunnerKilledInItsRefugeLeavesTheRoomItFledAsleep)
{
    auto& runner = meetRunnerBesideANightstand();
    strikeOnce(pilot, runner);
    ASSERT_TRUE(pilot.stepUntil([] { return !hero().fightingManager->fightingIsBegin() && isAtEase(); }, 10));
    ASSERT_TRUE(pilot.stepUntil([&] { return runner.object().parent()->parent() == &room(57); }, 10));

    for (const int floor : {60, 59, 58, 57})
        walkTo(floor);
    ASSERT_EQ(heroPlace(), "floor_57/room_center");
    const GameObject& nightstand = room(60, "left").child("items/nightstand");
    ASSERT_FALSE(nightstand.require<BaseInteractiveComponent>().isChecked);
    killInFight(runner);

    EXPECT_FALSE(nightstand.require<BaseInteractiveComponent>().isChecked);
    EXPECT_FALSE(pilot.isShown(nightstand.path() + "/action_icon"));
    EXPECT_EQ(db().require("room_objects", "name", "enemy_5").getInt("floor_index"), 57);
}

/// A runner that flees the room that the hero stands in, the last monster there, wakes its things behind it: they can
/// be searched at once, with no need to leave and come back.
TEST_F(RoomWakeTest, ARunnerThatFleesWakesTheThingsOfTheRoomItLeft)
{
    auto& runner = meetRunnerBesideANightstand();
    const GameObject& nightstand = room(60, "left").child("items/nightstand");
    ASSERT_FALSE(nightstand.require<BaseInteractiveComponent>().isChecked);
    strikeOnce(pilot, runner);
    ASSERT_TRUE(pilot.stepUntil([] { return !hero().fightingManager->fightingIsBegin() && isAtEase(); }, 10));
    EXPECT_TRUE(nightstand.require<BaseInteractiveComponent>().isChecked);
    pilot.click(nightstand);
    EXPECT_EQ(db().require("room_objects", "name", "nightstand").getDataValue("state"), "used");
}

/// The things of a room with a live monster sleep unmarked, and the monster's death wakes each of them: the phone,
/// which also rings, as the rest.
TEST_F(RoomWakeTest, EachThingIsMarkedOnlyOnceTheRoomsMonsterIsDead)
{
    emptyTower();
    putMonster(60, "left", "enemy_1").saveValue("state", EnemyState::live);
    const std::vector<std::string> things{"qh_phone", "tv", "nightstand"};
    float x = 40;
    for (const std::string& thing : things)
        putObject(60, "left", thing, x += 60, 60);
    placeHero(60);
    toughHero();
    SettingsManager::getI().setMarkers(true);
    loadHouse();
    walkTo(60, "left");
    const GameObject& items = room(60, "left").child("items");
    const auto isMarked
        = [&](const std::string& thing) { return pilot.isShown(items.child(thing).path() + "/action_icon"); };
    pilot.wait(1);
    for (const std::string& thing : things)
        EXPECT_FALSE(isMarked(thing)) << thing << " while the monster lives";
    EXPECT_FALSE(items.child("qh_phone/anim").isActive());

    killInFight(room(60, "left").child<BaseEnemy>("enemies/enemy_1"));
    for (const std::string& thing : things)
        EXPECT_TRUE(isMarked(thing)) << thing << " once it is dead";
    EXPECT_TRUE(items.child("qh_phone/anim").isActive());
}

} // namespace
} // namespace vantor
