#include "core/saves/CutscenesManager.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/View.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "hotel/boss/Boss.h"
#include "hotel/building/LevelViewer.h"
#include "hotel/building/WayPoint.h"
#include "hotel/effects/BaseSkeletonAnimation.h"
#include "hotel/objects/DoctorWearContainer.h"
#include "support/HouseTest.h"

namespace vantor {
namespace {

const std::string winningOrder = "clcrcr";

class BasementTest : public HouseTest {
protected:
    void startBelow(int floor)
    {
        emptyTower();
        CutscenesManager::getI().unlockCutscene("end_3");
        placeHero(floor);
        loadHouse();
    }

    static Boss::BossState bossState() { return room(-4).require<Boss>().state(); }
    static std::string unlockOf(std::string_view ending)
    {
        return db().require("cutscenes", "name", ending).getDataValue("is_unlocked");
    }

    void clickWhenOffered(const std::string& path, const std::string& sign = "")
    {
        ASSERT_TRUE(pilot.stepUntil([&] { return pilot.isShown(path + sign) && pilot.reach(pilot.object(path)); }))
            << path;
        pilot.click(path);
    }

    /// A letter for each step: left, center or right.
    void dance(std::string_view steps)
    {
        for (const char step : steps)
            clickWhenOffered(step == 'l' ? "left_area" : step == 'r' ? "right_area" : "center_area");
    }

    /// Sits through the ending that a click has just begun, and looks at what it left on disk.
    void expectEnding(const std::string& ending)
    {
        EXPECT_EQ(CutscenesManager::getI().cutsceneForShow, ending);
        ASSERT_TRUE(pilot.stepUntil([] { return Scenes::currentName() == "main_menu"; }, 60));
        pilot.step();
        EXPECT_THAT(pilot.text("ending_card/title"), testing::EndsWith(fmt::format("{} of 4", ending.back())));
        pilot.restart();
        EXPECT_FALSE(RandomDataGenerator::isTowerStored());
        EXPECT_EQ(db().first("character").getDataValue("floor_name"), homeName);
        EXPECT_EQ(countInBag("knife"), 0);
    }
};

TEST_F(BasementTest, EveryWrongStepStartsTheDanceAgain)
{
    startBelow(-3);
    clickWhenOffered("boss_door", "/hint");
    ASSERT_TRUE(pilot.stepUntil([] { return bossState() == Boss::BossState::revealed; }));
    pilot.wait(3);
    const float depth = room(-4).localPosition.z;
    for (const std::string_view order : {"cr", "clcl", "clcrcl"}) {
        dance(order);
        ASSERT_TRUE(pilot.stepUntil([] { return !hero().pathfinder->isMoving; })) << order;
        int framesStanding = 0;
        ASSERT_TRUE(pilot.stepUntil([&] {
            ++framesStanding;
            return hero().state() == Character::ActionState::death_battle;
        })) << order;
        // The arm winds up before its blow on the left; the head strikes at once on the right.
        if (order.back() == 'l')
            EXPECT_GT(framesStanding, 20) << order;
        else
            EXPECT_LE(framesStanding, 2) << order;
        pilot.wait(2.7f);
        EXPECT_EQ(bossState(), Boss::BossState::revealed);
        EXPECT_EQ(hero().pathfinder->currentWayPoint->name(), "left_waypoint");
        EXPECT_EQ(room(-4).child<SkeletonAnimation>("body/head").skin(), "2_heads");
    }
    EXPECT_EQ(room(-4).localPosition.z, depth);

    // Neither the door nor a click on the next floor gets him past.
    dance("c");
    waitUntilHeroStands();
    room(-4).child<BaseInteractiveComponent>("items/boss_exit").action();
    hero().goToRoom(&room(-5));
    EXPECT_FALSE(hero().pathfinder->isMoving);

    quitAndContinue();
    clickWhenOffered("boss_door", "/hint");
    dance(winningOrder);
    EXPECT_EQ(bossState(), Boss::BossState::death);
}

TEST_F(BasementTest, TheWayFromTheLobbyToTheLastEndingSurvivesQuittingOnEveryFloor)
{
    giveItem("knife");
    db().first("settings").saveValue("difficulty", "3");
    startBelow(groundFloorNumber);
    for (const int floor : {-2, -3}) {
        walkTo(floor);
        quitAndContinue();
    }
    clickWhenOffered("boss_door", "/hint");
    dance(winningOrder);
    clickWhenOffered("boss_exit", "/hint");
    waitUntilHeroStands();
    pilot.wait(2);
    EXPECT_TRUE(View::get().visible().contains(room(-5).child("items/storage_locker").position().xy()));
    quitAndContinue();

    walkTo(-6);
    EXPECT_FALSE(pilot.reach(room(-7)));
    quitAndContinue();
    walkTo(-5);
    pilot.click("storage_locker");
    walkTo(-6);
    quitAndContinue();
    walkTo(-7);
    quitAndContinue();
    pilot.wait(1);
    pilot.click("switchboard");
    expectEnding("end_4");
    EXPECT_EQ(unlockOf("end_3"), "Truely");
    EXPECT_FALSE(db().first("settings").getBool("is_hc_available"));
    EXPECT_EQ(preferences().getString(doctorWearPreference), "False");
}

TEST_F(BasementTest, AHeroStoredOnTheBossFloorWakesBeforeItsDoor)
{
    startBelow(-4);
    EXPECT_EQ(heroPlace(), "floor_-3/floor_-3");
    clickWhenOffered("boss_door", "/hint");
    dance(winningOrder);
    EXPECT_EQ(bossState(), Boss::BossState::death);
    waitUntilHeroStands();
    pilot.wait(2);
    const auto depthOf = [](const char* path) { return room(-4).child(path).position().z; };
    EXPECT_LT(depthOf("items/boss_exit"), depthOf("body/head")) << "the dead body hides the way out";
}

TEST_F(BasementTest, FloorsWalkedThroughStayClearAfterAContinue)
{
    startBelow(-6);
    const auto isFogged = [](int floor) { return room(floor).find("unknown") != nullptr; };
    for (const int floor : {groundFloorNumber, -2, -3, -5, -6})
        EXPECT_FALSE(isFogged(floor)) << floor;
    EXPECT_TRUE(isFogged(-7));
    EXPECT_TRUE(isFogged(-4)) << "the boss keeps his dark layer until he is met";

    placeHero(2);
    quitAndContinue();
    EXPECT_TRUE(isFogged(groundFloorNumber));
}

TEST_F(BasementTest, EveryStairUnderTheLobbyLeadsBothWaysAndEveryFloorSitsAtTheLobbysDepth)
{
    giveItem("knife");
    startBelow(groundFloorNumber);
    for (const int floor : {-2, -3, -5, -6, -7})
        EXPECT_EQ(room(floor).localPosition.z, room(groundFloorNumber).localPosition.z) << floor;

    const auto walkThrough = [&](std::initializer_list<int> floors) {
        for (const int floor : floors) {
            walkTo(floor);
            EXPECT_EQ(hero().model().floorName(), floorNameOf(floor)) << "walking to " << floor;
        }
    };
    walkThrough({-2, groundFloorNumber, -2, -3, -2, groundFloorNumber});
    placeHero(-6);
    quitAndContinue();
    walkThrough({-5});
    pilot.click("storage_locker"); // it opens the way to the last floor
    walkThrough({-6, -7, -6, -5});
}

class FrontDoorTest : public BasementTest, public testing::WithParamInterface<std::string> {};

TEST_P(FrontDoorTest, PlaysTheCurrentEndingAndUnlocksIt)
{
    emptyTower();
    giveItem("knife");
    db().first("settings").saveValue("difficulty", "3");
    CutscenesManager::getI().setCurrentCutscene(GetParam());
    placeHero(2);
    loadHouse();
    EXPECT_FALSE(pilot.isShown("secret_door"));
    walkTo(groundFloorNumber);
    pilot.click("exit_door");
    expectEnding(GetParam());
    EXPECT_TRUE(db().first("settings").getBool("is_hc_available"));
    for (const std::string ending : {"end_1", "end_2", "end_3"})
        EXPECT_EQ(unlockOf(ending), ending == GetParam() ? "True" : "False") << ending;
    // Floor 2 lies below the floor of every perk.
    for (const DbObject& perk : db().fetch("perks"))
        EXPECT_TRUE(perk.getBool("is_available")) << perk.getDataValue("name");
}

INSTANTIATE_TEST_SUITE_P(Endings, FrontDoorTest, testing::Values("end_1", "end_2", "end_3"));

/// What the player sees and hears of the dance: the whole body comes out of the dark, his footsteps end as he falls to
/// a wrong step, and at the last blow every part of the body dies, the boss's last cry sounds and the music of the
/// house comes back.
TEST_F(BasementTest, AWrongStepSilencesHisStepsAndTheLastBlowFellsTheWholeBody)
{
    startBelow(-3);
    clickWhenOffered("boss_door", "/hint");
    ASSERT_TRUE(pilot.stepUntil([] { return bossState() == Boss::BossState::revealed; }));
    pilot.wait(3);
    for (const char* part : {"body/head", "body/left", "body/center", "body/center_two"})
        EXPECT_TRUE(room(-4).child(part).isActive()) << part << " comes out of the dark";
    dance("cr");
    ASSERT_TRUE(pilot.stepUntil([] { return hero().state() == Character::ActionState::death_battle; }));
    EXPECT_TRUE(pilot.stepUntil([] { return !Audio::get().loudnessOf("hero_walk"); }, 0.5f));
    pilot.wait(2.7f);

    dance(winningOrder);
    const auto pose = [](const char* part) { return room(-4).child<SkeletonAnimation>(part).animationName(); };
    ASSERT_TRUE(pilot.stepUntil([&] { return pose("body/head") == "death"; }, 5));
    for (const char* part : {"body/left", "body/center", "body/center_two"})
        EXPECT_EQ(pose(part), "death") << part;
    EXPECT_TRUE(Audio::get().loudnessOf("boss_death").has_value());
    EXPECT_TRUE(pilot.stepUntil([] { return Audio::get().loudnessOf("gameplay").has_value(); }, 3));
}

/// The boss is heard as he moves: he appears and then breathes; his head strikes at a step to the right, whether it
/// is dodged or not, and his arm at a wrong step to the left; a wound makes him cry out.
TEST_F(BasementTest, TheBossIsHeardAsHeAppearsStrikesAndIsWounded)
{
    std::vector<std::string> heard;
    pilot.afterFrame = [&heard] {
        for (const char* sound :
            {"boss_appearance", "boss_idle", "boss_attack_left", "boss_attack_right", "boss_hurt"}) {
            if (Audio::get().loudnessOf(sound) && std::ranges::count(heard, sound) == 0)
                heard.push_back(sound);
        }
    };
    const auto take = [&heard] { return std::exchange(heard, {}); };
    startBelow(-3);
    clickWhenOffered("boss_door", "/hint");
    ASSERT_TRUE(pilot.stepUntil([] { return bossState() == Boss::BossState::revealed; }));
    EXPECT_TRUE(pilot.stepUntil([] { return Audio::get().loudnessOf("boss_idle").has_value(); }, 8));
    pilot.step();
    EXPECT_THAT(take(), testing::ElementsAre("boss_appearance", "boss_idle"));
    const struct {
        std::string_view steps;
        std::vector<std::string> sounds;
    } dances[] = {
        {"cr", {"boss_attack_right"}},
        {"clcl", {"boss_attack_right", "boss_attack_left"}},
        {"clcr", {"boss_attack_right", "boss_attack_left", "boss_hurt"}},
    };
    for (const auto& dance : dances) {
        SCOPED_TRACE(dance.steps);
        this->dance(dance.steps);
        pilot.wait(3);
        if (dance.steps != "clcr") {
            ASSERT_TRUE(pilot.stepUntil([] { return bossState() == Boss::BossState::revealed; }));
        }
        std::vector<std::string> sounds = take();
        std::erase(sounds, "boss_idle");
        std::erase(sounds, "boss_appearance"); // He appears again after each wrong step.
        EXPECT_THAT(sounds, testing::ElementsAreArray(dance.sounds));
    }
    pilot.afterFrame = {};
}

/// A wrong step to the left leaves him facing left as he falls; he gets up facing the boss again. A wound costs the
/// boss one of his two heads.
TEST_F(BasementTest, AfterAFallHeFacesTheBossAgainAndAWoundCostsTheBossAHead)
{
    startBelow(-3);
    clickWhenOffered("boss_door", "/hint");
    ASSERT_TRUE(pilot.stepUntil([] { return bossState() == Boss::BossState::revealed; }));
    pilot.wait(3);
    dance("clcl");
    ASSERT_TRUE(pilot.stepUntil([] { return hero().state() == Character::ActionState::death_battle; }));
    ASSERT_TRUE(hero().animationGraphix->isFlippedX);
    pilot.wait(2.7f);
    ASSERT_EQ(bossState(), Boss::BossState::revealed);
    EXPECT_FALSE(hero().animationGraphix->isFlippedX);

    const auto& head = room(-4).child<SkeletonAnimation>("body/head");
    dance("clcr");
    EXPECT_TRUE(pilot.stepUntil([&] { return head.skin() == "1_head"; }, 5));
    EXPECT_EQ(bossState(), Boss::BossState::wounded);
}

/// The boss's door holds him from the click that takes him in; once the boss is dead, the door out lets him go, and
/// he walks on down with no restart between.
TEST_F(BasementTest, TheDoorOutLetsHimWalkOnDown)
{
    startBelow(-3);
    clickWhenOffered("boss_door", "/hint");
    pilot.step();
    EXPECT_TRUE(hero().isLockedForMoving()) << "on his way in";
    dance(winningOrder);
    EXPECT_TRUE(hero().isLockedForMoving()) << "the boss keeps him until the door out";
    clickWhenOffered("boss_exit", "/hint");
    waitUntilHeroStands();
    EXPECT_FALSE(hero().isLockedForMoving());
    walkTo(-6);
    EXPECT_EQ(hero().model().floorName(), "floor_-6");
}

/// The tower slides over to the boss as he goes in, and on to the floors beyond as he goes out: each time it stops
/// within a frame's slide past its mark, and a Continue down there finds it at that mark.
TEST_F(BasementTest, TheTowerSlidesToTheBossAndBeyondHimAndStopsThere)
{
    const auto levelX = [] { return Scenes::require("LevelViewer").require<LevelViewer>().levelX; };
    constexpr float atBoss = -1086;
    constexpr float towardsBoss = 1000 * Time::delta;
    constexpr float beyondBoss = 200 * Time::delta;
    startBelow(-3);
    ASSERT_EQ(levelX(), 0);
    clickWhenOffered("boss_door", "/hint");
    ASSERT_TRUE(pilot.stepUntil([] { return bossState() == Boss::BossState::revealed; }));
    pilot.wait(3);
    EXPECT_LT(levelX(), atBoss);
    EXPECT_GE(levelX(), atBoss - towardsBoss);

    dance(winningOrder);
    clickWhenOffered("boss_exit", "/hint");
    waitUntilHeroStands();
    pilot.wait(8);
    EXPECT_LT(levelX(), LevelViewer::levelXBeyondBoss);
    EXPECT_GE(levelX(), LevelViewer::levelXBeyondBoss - beyondBoss);

    quitAndContinue();
    EXPECT_EQ(levelX(), LevelViewer::levelXBeyondBoss);
}

/// The way down goes from floor to floor where the floors meet, never up or down between them: each of its joins is
/// level, so a floor that stood a unit off would leave the hero a step to take out of nothing.
TEST_F(BasementTest, TheFloorsOfTheWayDownMeetLevelAtEachJoin)
{
    startBelow(groundFloorNumber);
    int joins = 0;
    for (const int number : {groundFloorNumber, -2, -3, -4, -5, -6, -7}) {
        for (const GameObject* point : Scenes::require("Level").child(floorNameOf(number)).children()) {
            const auto* waypoint = point->get<WayPoint>();
            if (!waypoint)
                continue;
            for (const Ref<GameObject>& next : waypoint->connectedPoints) {
                if (!next || WayPoint::waypointFloorNumber(*next) == number)
                    continue;
                ++joins;
                EXPECT_EQ(point->position().y, next->position().y) << point->path() << " to " << next->path();
            }
        }
    }
    EXPECT_EQ(joins, 12) << "the basement's eleven and the lobby's way up";
}

} // namespace
} // namespace vantor
