#include "core/saves/SettingsManager.h"
#include "engine/graphics/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "hotel/building/AreaObjects.h"
#include "hotel/building/Pathfinder.h"
#include "hotel/building/RoomObject.h"
#include "hotel/effects/BaseSkeletonAnimation.h"
#include "hotel/enemies/BaseEnemy.h"
#include "hotel/objects/InteractiveElectricityShield.h"
#include "support/BareHouseTest.h"
#include "support/Strike.h"

#include <functional>
#include <map>

namespace vantor {
namespace {

using testing::ElementsAre;

/// Which way the figures face and which picture each thing shows, as a player sees them.
class LooksTest : public BareHouseTest {
protected:
    static bool heroFacesLeft() { return hero().animationGraphix->isFlippedX; }

    static BaseEnemy& monster(int floor, std::string_view word, const std::string& kind)
    {
        return room(floor, word).child<BaseEnemy>("enemies/" + kind);
    }

    static void everyBlowOfHisLands()
    {
        DbObject specs = db().first("character_specs");
        specs.setDataValue("accuracy", 100);
        specs.saveValue("accuracy_factor", 1);
    }

    static std::string spriteOf(int floor, std::string_view word, const std::string& kind)
    {
        return room(floor, word).child<Sprite>("items/" + kind).spriteName();
    }
};

TEST_F(LooksTest, EachMonsterFacesTheWayOutOfItsRoom)
{
    for (const char* word : {"left", "center", "right"})
        putMonster(60, word, "enemy_1").saveValue("state", EnemyState::live);
    startAt(61);
    std::vector<float> facings;
    for (const char* word : {"left", "center", "right"})
        facings.push_back(monster(60, word, "enemy_1").object().localScale.x);
    EXPECT_THAT(facings, ElementsAre(-1, 1, 1));
}

TEST_F(LooksTest, HeFacesLeftOnlyWhenTheGameFindsHimInTheLeftRoom)
{
    putObject(groundFloorNumber, "center", "armchair");
    for (const auto& [word, facesLeft] : {std::pair{"left", true}, {"center", false}, {"right", false}}) {
        SCOPED_TRACE(word);
        placeHero(49, word);
        pilot.restart();
        loadHouse();
        EXPECT_EQ(heroFacesLeft(), facesLeft);
    }
}

TEST_F(LooksTest, HeTurnsToTheRightAsHeStopsInTheHall)
{
    startAt(49, "right");
    walkTo(49, "center");
    EXPECT_EQ(heroPlace(), "floor_49/room_center");
    EXPECT_FALSE(heroFacesLeft());
}

/// He turns his back on the monster as soon as he makes for the door, before its parting blow.
TEST_F(LooksTest, AFlightTurnsHimAroundAtOnce)
{
    for (const auto& [word, away, facesLeft] :
        {std::tuple{"left", "right", false}, std::tuple{"right", "left", true}}) {
        SCOPED_TRACE(word);
        emptyTower();
        putMonster(60, word, "enemy_1").saveValue("state", EnemyState::live);
        outlastAnyFight();
        placeHero(60);
        quitAndContinue();
        walkTo(60, word);
        ASSERT_TRUE(pilot.stepUntil(
            [] { return !hero().isInExchange() && !hero().isLockedForMoving() && hero().isReadyForAttack; }));
        ASSERT_EQ(heroFacesLeft(), !facesLeft);
        clickRoom(60, away);
        ASSERT_TRUE(hero().isRunningAway());
        EXPECT_FALSE(hero().pathfinder->isMoving);
        EXPECT_EQ(heroFacesLeft(), facesLeft);
    }
}

/// A used thing shows its used picture, whether it was used just now or before the game was left.
TEST_F(LooksTest, AThingUsedUpShowsItsUsedPicture)
{
    const std::vector<std::string> kinds{"wardrobe", "gramophone"};
    float x = 20;
    for (const std::string& kind : kinds)
        putObject(50, "right", kind, x += 90);
    putObject(50, "center", "door_locker_2_left").saveValue("state", "used");
    startAt(50, "right");
    for (const std::string& kind : kinds) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(spriteOf(50, "right", kind), kind);
        pilot.click(room(50, "right").child("items/" + kind));
        EXPECT_EQ(storedState(kind), "used");
        EXPECT_EQ(spriteOf(50, "right", kind), kind + "_used");
    }
    EXPECT_EQ(spriteOf(50, "center", "door_locker_2_left"), "door_locker_2_left_used");

    quitAndContinue();
    for (const std::string& kind : kinds)
        EXPECT_EQ(spriteOf(50, "right", kind), kind + "_used");
    EXPECT_EQ(spriteOf(50, "center", "door_locker_2_left"), "door_locker_2_left_used");
}

TEST_F(LooksTest, AStoredCorpseIsMarkedDeadAndALiveMonsterIsNot)
{
    putMonster(60, "left", "enemy_1").saveValue("state", EnemyState::live);
    putMonster(60, "right", "enemy_1").saveValue("state", EnemyState::corpse);
    putMonster(60, "center", "enemy_6").saveValue("state", EnemyState::searchedSecondCorpse);
    startAt(61);
    EXPECT_EQ(monster(60, "left", "enemy_1").object().require<RoomObject>().iconName, "enemy_1");
    EXPECT_EQ(monster(60, "right", "enemy_1").object().require<RoomObject>().iconName, "enemy_1_dead");
    EXPECT_EQ(monster(60, "center", "enemy_6").object().require<RoomObject>().iconName, "enemy_6_dead");
}

TEST_F(LooksTest, TheDoctorsLockerStandsEmptyOnceHisClothesAreTaken)
{
    putObject(50, "right", "storage_locker", 200);
    startAt(50, "right");
    EXPECT_EQ(spriteOf(50, "right", "storage_locker"), "storage_locker");
    pilot.click(room(50, "right").child("items/storage_locker"));
    EXPECT_EQ(spriteOf(50, "right", "storage_locker"), "storage_locker_used");
    EXPECT_EQ(hero().object().child<BaseSkeletonAnimation>("main").getSkeletonAnimation().skin(), "med");
}

/// A marker tells what a thing is for: a broken fuse box is for mending, and shows no marker once it is mended.
TEST_F(LooksTest, ABrokenFuseBoxIsMarkedForRepairUntilItIsMended)
{
    SettingsManager::getI().setMarkers(true);
    putObject(50, "center", "electricity_shield", 100).saveValue("state", "not_used_wires");
    putObject(50, "center", "tv", 300);
    startAt(50);
    pilot.wait(1);
    const auto marker = [this](const std::string& thing) {
        const std::string path = "items/" + thing + "/action_icon";
        return pilot.isShown(room(50).child("items/" + thing).path() + "/action_icon")
            ? room(50).child<Sprite>(path).spriteName()
            : "";
    };
    EXPECT_EQ(marker("electricity_shield"), "action_icon_repair");
    EXPECT_EQ(marker("tv"), "action_icon_eye");
    room(50).child<InteractiveElectricityShield>("items/electricity_shield").repair("");
    pilot.wait(0.5f);
    EXPECT_EQ(marker("electricity_shield"), "");
}

/// The bird is marked only once it has landed, and no longer once it is taken.
TEST_F(LooksTest, TheBirdIsMarkedFromItsLandingUntilItIsTaken)
{
    SettingsManager::getI().setMarkers(true);
    putObject(50, "right", "bird", 276);
    startAt(50, "right");
    GameObject& bird = room(50, "right").child("items/bird");
    const auto isMarked = [&] { return pilot.isShown(bird.path() + "/action_icon"); };
    bool isMarkedInFlight = false;
    pilot.afterFrame = [&] { isMarkedInFlight = isMarkedInFlight || (storedState("bird") == "unknown" && isMarked()); };
    ASSERT_TRUE(pilot.stepUntil([] { return storedState("bird") == "not_used"; }, 3));
    pilot.afterFrame = {};
    EXPECT_FALSE(isMarkedInFlight);
    pilot.wait(0.3f);
    EXPECT_TRUE(isMarked());
    pilot.click(bird);
    pilot.wait(0.3f);
    EXPECT_EQ(storedState("bird"), "used");
    EXPECT_FALSE(isMarked());
}

/// A television turned on shows its picture, and keeps it when the lamp blows after a quick hero's click.
TEST_F(LooksTest, ATelevisionTurnedOnShowsItsPictureEvenIfItsLampBlowsAfterwards)
{
    for (const bool isQuick : {false, true}) {
        SCOPED_TRACE(isQuick ? "before the lamp blows" : "after it");
        emptyTower();
        putObject(50, "right", "tv", 200);
        placeHero(50, "right");
        pilot.restart();
        Scenes::load("house");
        pilot.waitForHouse();
        GameObject& tv = room(50, "right").child("items/tv");
        const auto& screen = tv.child<SkeletonAnimation>("tv_animation");
        if (!isQuick)
            pilot.wait(1);
        ASSERT_TRUE(pilot.stepUntil([&] { return pilot.reach(tv).has_value(); }, 1));
        ASSERT_EQ(screen.isEnabled(), !isQuick);
        pilot.click(tv);
        EXPECT_EQ(storedState("tv"), "used");
        pilot.wait(1);
        EXPECT_TRUE(screen.isEnabled());
        EXPECT_EQ(screen.animationName(), "tv_on");
    }
}

/// His shadow and the monster's are cast on the wall only while they face each other: not before he comes in, and
/// not once it has died; a corpse left from before casts none.
TEST_F(LooksTest, WallShadowsAreCastOnlyWhileAMonsterLivesInHisRoom)
{
    putMonster(60, "left", "enemy_1").saveValue("state", EnemyState::live);
    putMonster(60, "right", "enemy_1").saveValue("state", EnemyState::corpse);
    everyBlowOfHisLands();
    startAt(60);
    BaseEnemy& enemy = monster(60, "left", "enemy_1");
    const auto casts = [](const BaseEnemy& figure) {
        const auto* shadow = figure.object().child<BaseSkeletonAnimation>("main").connectedAnimation.get();
        return shadow && shadow->object().isActive();
    };
    const auto heroCasts = [] { return hero().animationGraphix->connectedAnimation->object().isActive(); };
    EXPECT_FALSE(heroCasts());
    EXPECT_FALSE(casts(enemy));
    EXPECT_FALSE(casts(monster(60, "right", "enemy_1")));

    walkTo(60, "left");
    EXPECT_TRUE(heroCasts());
    EXPECT_TRUE(casts(enemy));

    enemy.health = 0.1f;
    strikeOnce(pilot, enemy);
    ASSERT_TRUE(pilot.stepUntil([&] { return enemy.isDead(); }, 5));
    pilot.wait(3);
    EXPECT_FALSE(heroCasts());
    EXPECT_FALSE(casts(enemy));
}

/// The shadows loom: his and the monster's grow from three quarters to full size in 29 frames as he comes in, and his
/// sinks back over as many once the monster is dead, and then goes.
TEST_F(LooksTest, TheShadowsGrowAndSinkOverTwentyNineFrames)
{
    putMonster(60, "left", "enemy_1").saveValue("state", EnemyState::live);
    everyBlowOfHisLands();
    startAt(60);
    BaseEnemy& enemy = monster(60, "left", "enemy_1");
    const GameObject& his = hero().animationGraphix->connectedAnimation->object();
    const GameObject& its = enemy.object().child<BaseSkeletonAnimation>("main").connectedAnimation->object();
    struct Spell {
        int growing = 0;
        int full = 0;
        float first = 0;
    };
    std::map<const GameObject*, Spell> spells;
    pilot.afterFrame = [&] {
        for (const GameObject* shadow : {&his, &its}) {
            Spell& spell = spells[shadow];
            if (!shadow->isActive())
                continue;
            const float scale = shadow->localScale.y;
            if (spell.first == 0)
                spell.first = scale;
            ++(scale < 1 ? spell.growing : spell.full);
        }
    };
    walkTo(60, "left");
    pilot.wait(1);
    pilot.afterFrame = {};
    for (const GameObject* shadow : {&his, &its}) {
        SCOPED_TRACE(shadow->path());
        EXPECT_NEAR(spells[shadow].first, 0.75f * 1.01f, 0.0001f);
        EXPECT_EQ(spells[shadow].growing, 28);
        EXPECT_GT(spells[shadow].full, 0);
    }

    enemy.health = 0.1f;
    strikeOnce(pilot, enemy);
    ASSERT_TRUE(pilot.stepUntil([&] { return his.localScale.y < 1; }, 5));
    int sinking = 1;
    ASSERT_TRUE(pilot.stepUntil([&] { return !his.isActive() || (++sinking, false); }, 2));
    EXPECT_EQ(sinking, 29);
}

/// A monster met while his shadow sinks grows it again, from three quarters, to full size in 29 frames, and it stays
/// cast on the wall: the grow takes the fade's place. The rooms' notices are posted here as a walk would: an empty
/// room's, and then his own.
TEST_F(LooksTest, AMonsterMetWhileHisShadowSinksGrowsItAgain)
{
    putMonster(60, "left", "enemy_1").saveValue("state", EnemyState::live);
    startAt(60);
    walkTo(60, "left");
    pilot.wait(1);
    const GameObject& his = hero().animationGraphix->connectedAnimation->object();
    ASSERT_TRUE(his.isActive());
    ASSERT_GE(his.localScale.y, 1);
    for (const int sinking : {1, 12}) {
        SCOPED_TRACE(sinking);
        post(Notifications::NO_ENEMY_IN_ROOM, &room(60, "center").require<AreaObjects>());
        pilot.step(sinking);
        ASSERT_LT(his.localScale.y, 1);
        post(Notifications::ENEMY_IN_ROOM, &room(60, "left").require<AreaObjects>());
        int growing = 1;
        ASSERT_TRUE(pilot.stepUntil([&] { return !his.isActive() || his.localScale.y >= 1 || (++growing, false); }, 2));
        EXPECT_TRUE(his.isActive());
        EXPECT_EQ(growing, 29);
        pilot.wait(1);
        EXPECT_TRUE(his.isActive());
        EXPECT_GE(his.localScale.y, 1);
    }
}

/// The monster's shadow looms from three quarters to full size in 29 frames each time its room wakes, however often
/// the room is shown and whatever sleep came between.
TEST_F(LooksTest, AMonstersShadowLoomsAtOnePaceEachTimeItsRoomWakes)
{
    putMonster(60, "left", "enemy_1").saveValue("state", EnemyState::live);
    startAt(60);
    BaseEnemy& enemy = monster(60, "left", "enemy_1");
    const GameObject& its = enemy.object().child<BaseSkeletonAnimation>("main").connectedAnimation->object();
    const auto framesUntil = [&](const std::function<bool()>& isDone) {
        int frames = 0;
        EXPECT_TRUE(pilot.stepUntil([&] { return isDone() || (++frames, false); }, 3));
        return frames + 1;
    };
    const auto grown = [&] { return !its.isActive() || its.localScale.y >= 1; };

    // Shown twice, a frame apart: it looms once, from the second showing.
    enemy.sleep(true);
    enemy.sleep(false);
    pilot.step();
    enemy.sleep(false);
    EXPECT_EQ(framesUntil(grown), 29);

    // Put to sleep in the middle of its looming, and woken long after: it looms again from three quarters.
    enemy.sleep(true);
    enemy.sleep(false);
    pilot.step(5);
    enemy.sleep(true);
    pilot.step(40);
    EXPECT_FALSE(its.isActive());
    enemy.sleep(false);
    EXPECT_NEAR(its.localScale.y, 0.75f * 1.01f, 0.0001f);
    EXPECT_EQ(framesUntil(grown), 29);
    EXPECT_TRUE(its.isActive());
}

/// A monster that falls while its shadow still looms takes the shadow with it over 29 frames, as any other: the fall
/// ends the looming. Its room is put to sleep and woken again just before the blow, so that the looming begins anew.
TEST_F(LooksTest, AMonsterThatFallsWhileItsShadowLoomsTakesItOverTwentyNineFrames)
{
    putMonster(60, "left", "enemy_1").saveValue("state", EnemyState::live);
    everyBlowOfHisLands();
    startAt(60);
    BaseEnemy& enemy = monster(60, "left", "enemy_1");
    const BaseSkeletonAnimation& figure = enemy.object().child<BaseSkeletonAnimation>("main");
    walkTo(60, "left");
    pilot.wait(1);
    enemy.health = 0.1f;
    enemy.sleep(true);
    enemy.sleep(false);
    strikeOnce(pilot, enemy);
    ASSERT_TRUE(pilot.stepUntil([&] { return enemy.isDead(); }, 5));
    ASSERT_LT(figure.connectedAnimation->object().localScale.y, 1);
    int sinking = 0;
    ASSERT_TRUE(pilot.stepUntil([&] { return !figure.connectedAnimation || (++sinking, false); }, 5));
    EXPECT_EQ(sinking, 29);
}

} // namespace
} // namespace vantor
