/*
 * Drives the hero through the hotel tower with simulated clicks and checks where he comes to rest,
 * what the store remembers, which rooms are lit, and what is seen and heard on the way. A test
 * first writes its starting state to the database, then opens the house, because the scene is
 * built from what is stored. After that it clicks or walks and steps frames through the pilot, and
 * reads the live scene objects. Checks on the middle of a walk step a few frames or wait on a
 * condition, while checks on a whole walk collect values in the pilot's afterFrame hook. The two
 * helpers of the fixture answer the questions asked most: whether he stands on a room's waypoint,
 * and which rooms hold him as present.
 */
#include "core/events/NotificationCenter.h"
#include "core/saves/SettingsManager.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/Clip.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/View.h"
#include "hotel/building/AreaClick.h"
#include "hotel/building/LevelViewer.h"
#include "hotel/building/RoomTrigger.h"
#include "hotel/effects/BaseSkeletonAnimation.h"
#include "hotel/generation/GameData.h"
#include "hotel/hero/Perks.h"
#include "support/BareHouseTest.h"
#include "support/FightProbe.h"

#include <set>

namespace vantor {

namespace {

using namespace testing;

class WalkingTest : public BareHouseTest {
protected:
    // Compares scene positions, not the stored place, so it is true only once his body is within
    // 0.1 of the room's waypoint. A hero who is still a few units short of it does not count as
    // standing there.
    static bool standsIn(const GameObject& room)
    {
        return (hero().object().position().xy() - room.child("waypoint").position().xy()).length() < 0.1f;
    }

    // Collects the rooms from the triggers' own charIsHere flags and not from the hero, so a flag
    // left set in a room that he has quit shows up as an extra path. Comparing the result with a
    // single path therefore checks both that his room is lit and that no other is.
    static std::vector<std::string> litRooms()
    {
        std::vector<std::string> lit;
        Scenes::require("Level").walk([&lit](GameObject& object) {
            if (const auto* trigger = object.get<RoomTrigger>(); trigger && trigger->charIsHere)
                lit.push_back(trigger->linkedRoom->path());
            return true;
        });
        return lit;
    }
};

// The unspent food and the removed "unknown" covers are checked again after the house is reopened,
// so both must come from the store and not only from the running scene.
TEST_F(WalkingTest, EveryRoomEnteredIsDiscoveredCostsFoodAndIsThereAfterContinue)
{
    loadHouse();
    const float food = hero().model().food();
    walkTo(99);
    walkTo(99, "right");
    walkTo(98, "left");

    EXPECT_THAT(litRooms(), ElementsAre(room(98, "left").path()));
    // The hall of floor 99 is paid for twice: he enters hall 99, its right room, hall 99 again on
    // the way out, hall 98 and its left room, which makes five entries.
    const float foodLeft = food - 5 * hero().model().hungeFactor(); // Three halls, two side rooms.
    EXPECT_EQ(hero().model().food(), foodLeft);

    quitAndContinue();
    EXPECT_EQ(heroPlace(), "floor_98/room_left");
    EXPECT_TRUE(standsIn(room(98, "left")));
    EXPECT_EQ(hero().model().food(), foodLeft);
    // An entered room has lost its "unknown" child, while the left room of the same floor, which
    // he passed by, still has it.
    EXPECT_FALSE(room(99, "right").find("unknown"));
    EXPECT_TRUE(room(99, "left").find("unknown"));
}

TEST_F(WalkingTest, TheHouseWaitsBehindACurtainUntilTheWholeTowerStands)
{
    placeHero(40, "left");
    Scenes::load("house");
    pilot.step(2);
    // The reference must be kept: the count goes on changing behind it, and a copy taken here
    // would stay at its first value. Counting also has to begin before the house is ready, or the
    // one post would be missed.
    const int& readyPosts = countPosts(Notifications::GAME_DATA_READY);
    const GameData& builder = Scenes::require("GameData").require<GameData>();

    int framesBuilding = 0;
    for (; !builder.isReady(); ++framesBuilding) {
        // Bounds the loop, so a house that never gets ready fails the test instead of hanging it.
        ASSERT_LT(framesBuilding, 60);
        EXPECT_THROW(pilot.click("CharacterInfo/Bag"), GameError);
        EXPECT_THAT(litRooms(), IsEmpty());
        EXPECT_EQ(readyPosts, 0);
        pilot.step();
    }
    // Guards the checks inside the loop: had the house been ready at once, none of them would have
    // run and the test would have proved nothing about the curtain.
    EXPECT_GT(framesBuilding, 1);
    pilot.wait(0.5f);
    EXPECT_EQ(readyPosts, 1);
    EXPECT_TRUE(Scenes::require("Level").find(floorNameOf(groundFloorNumber)));
    EXPECT_TRUE(standsIn(room(40, "left")));
    EXPECT_THAT(litRooms(), ElementsAre(room(40, "left").path()));
    EXPECT_NO_THROW(pilot.click("CharacterInfo/Bag"));
}

TEST_F(WalkingTest, TheStairsLeadBothWaysAtBothEndsOfTheTower)
{
    // Covers the step up into floor 100, the step down to the lowest floor used here, and the step
    // up from it. Only the first pair spells out its type; the bare braces after it are converted
    // to the same type.
    for (const auto& [from, to] : {std::pair{99, 100}, {2, 1}, {1, 2}}) {
        startAt(from);
        walkTo(to);
        EXPECT_TRUE(standsIn(room(to))) << from << " to " << to;
        EXPECT_THAT(litRooms(), ElementsAre(room(to).path()));
        EXPECT_EQ(hero().model().floorName(), floorNameOf(to));
    }
}

// Sixty walks are interrupted at 1, 8, 15 and so on up to 414 frames, so the second order reaches
// him at many different points of the same route.
TEST_F(WalkingTest, AClickAtAnyMomentOfAWalkTurnsHimWithoutAJump)
{
    startAt(50, "right");
    Pathfinder& walker = *hero().pathfinder;
    const GameObject& body = hero().object();
    for (int frames = 1; frames < 420; frames += 7) {
        SCOPED_TRACE(frames);
        // Puts him back on the same starting point, so that the frame count alone decides where on
        // the route he is turned.
        walker.teleport(room(50, "right").child("waypoint"));
        walker.findPath(&room(49, "left"));
        pilot.step(frames);

        // The step of 7 is odd, so the parity of frames changes each round: 1 sends him to the
        // left room of floor 50, 8 to the right room of floor 49, 15 to the left room again.
        GameObject& goal = frames % 2 ? room(50, "left") : room(49, "right");
        Vec2 last = body.localPosition.xy();
        ASSERT_TRUE(walker.findPath(&goal));
        ASSERT_TRUE(pilot.stepUntil([&] {
            // The exchange hands back the previous position and stores the present one, so each
            // check measures the move since the check before it, and a jump of 5 units or more
            // fails. EXPECT is used because ASSERT returns without a value and cannot stand in a
            // lambda that returns bool.
            EXPECT_LT((body.localPosition.xy() - std::exchange(last, body.localPosition.xy())).length(), 5);
            return !walker.isMoving;
        }));
        ASSERT_TRUE(standsIn(goal));
        // Each walk costs food, so it is refilled to keep sixty rounds of walking from using it
        // up.
        hero().model().setFood(100);
    }
    pilot.step();
    // Checked once after all the rounds, so a temporary waypoint left behind by any one of the
    // interrupted walks is found here.
    EXPECT_THAT(Scenes::findAllWithTag("temp_waypoint_character"), IsEmpty());
}

TEST_F(WalkingTest, HoweverThePlayerClicksHeComesToRestInAnOpenRoomThatTheStoreKnows)
{
    // Gives each of these floors a locker on one side: floor 49 has it on the left and floor 50 on
    // the right. Random clicks thus meet both locked and open side rooms.
    for (int floor = 3; floor < topFloorNumber; ++floor)
        putObject(floor, "center", floor % 2 ? "door_locker_2_left" : "door_locker_2_right", 0);
    // With a factor of 0 entering a room costs no food, so hunger cannot interfere with 300
    // rounds. It is saved before the house opens.
    db().first("character").saveValue("hunge_factor", 0);
    startAt(50);

    // The fixed seed makes the series of clicks repeatable, so a failing round number can be
    // reached again.
    Random random(7);
    for (int round = 0; round < 300; ++round) {
        for (int clicks = random.next(1, 6); clicks > 0; --clicks) {
            // High enough to miss the lift and the locks.
            const int floor = floorNumberOf(hero().model().floorName()) + random.next(-1, 2);
            const Vec2 corner = room(floor, random.pick(roomWords)).position().xy();
            pilot.move(corner + Vec2{170, 170});
            pilot.key(Key::MouseLeft);
            // The random number of frames between clicks lets the next one land while he is still
            // walking as well as after he has stopped.
            pilot.step(random.next(150));
        }
        waitUntilHeroStands();

        // The room is looked up from the stored place and not from the last click, since a click
        // may be refused or aimed at a locked room. What must hold is that the store, his body,
        // the light and the lock all agree.
        const GameObject& stored = Scenes::require("Level").child(heroPlace());
        ASSERT_TRUE(standsIn(stored)) << "round " << round;
        ASSERT_FALSE(stored.require<AreaClick>().isLocked) << "round " << round;
        ASSERT_THAT(litRooms(), ElementsAre(stored.path()));
        ASSERT_EQ(hero().state(), Character::ActionState::idle);
    }
}

TEST_F(WalkingTest, HeCanTurnBackToTheRoomThatHeHasJustLeft)
{
    startAt(50);
    // This only sends him off and does not wait for his arrival, so the walk back is ordered while
    // the first one is under way.
    clickRoom(49);
    walkTo(50);
    EXPECT_TRUE(standsIn(room(50)));
    EXPECT_EQ(hero().state(), Character::ActionState::idle);
}

TEST_F(WalkingTest, AMonsterInAHallStopsHimAndBarsTheWayOnButNotTheWayBack)
{
    putMonster(49, "center", "enemy_1");
    startAt(50);
    // The way to the right room leads through the hall, so the order goes beyond the monster and
    // he has to be stopped short of its goal.
    walkTo(49, "right");
    pilot.wait(4);
    EXPECT_TRUE(standsIn(room(49)));

    // The ways on are both side rooms and the hall below; from each of them he must still be in
    // the monster's hall afterwards. The way back up is tried last, when the refusals are already
    // behind him.
    for (const auto& [floor, word] : {std::pair{49, "left"}, {49, "right"}, {48, "center"}}) {
        walkTo(floor, word);
        EXPECT_TRUE(standsIn(room(49)));
        EXPECT_TRUE(hasHeroSaid("MONSTER_STOPPER_PHRASE"));
    }
    clickRoom(50);
    EXPECT_TRUE(pilot.stepUntil([] { return standsIn(room(50)); }));
}

// Floor and room have to change together in the store. If the floor changed first, the place would
// read floor_50/room_left, made of the new floor and the old room, and the locker put on floor 50
// makes exactly that room a locked one.
TEST_F(WalkingTest, ClimbingToAMonstersHallStoresThatHallAndNotTheRoomLeftBelow)
{
    putObject(50, "center", "door_locker_2_left", 0);
    putMonster(50, "center", "enemy_1");
    startAt(49, "left");
    clickRoom(50);
    ASSERT_TRUE(pilot.stepUntil([] { return hero().model().floorName() == floorNameOf(50); }));
    // Shows that the place is read in the middle of the walk, before arrival could have put a
    // wrong room right.
    ASSERT_TRUE(hero().pathfinder->isMoving);
    EXPECT_EQ(heroPlace(), "floor_50/room_center");

    quitAndContinue();
    EXPECT_TRUE(standsIn(room(50)));
    // Confirms that the room he could have woken in by mistake really is locked in this house.
    EXPECT_TRUE(room(50, "left").require<AreaClick>().isLocked);
}

TEST_F(WalkingTest, TurningBackBeforeHeIsOutOfAMonstersRoomBeginsTheFightAgain)
{
    putMonster(49, "left", "enemy_1");
    startAt(49, "left");
    pilot.wait(4);
    clickRoom(49);
    // The second click must fall after he has begun to move, so the test waits for the movement
    // and not for a fixed time.
    ASSERT_TRUE(pilot.stepUntil([] { return hero().pathfinder->isMoving; }));
    pilot.click(room(49)); // Too soon to count, but it lets his own room take clicks again.
    walkTo(49, "left");

    ASSERT_TRUE(standsIn(room(49, "left")));
    EXPECT_TRUE(pilot.stepUntil([] { return hero().isNearEnemy && hero().isReadyForAttack; }));
}

// Two things hold him here, the walk into the room and the exchange of blows, and the walk ends
// first. The lock must outlast his arrival and go only with the exchange.
TEST_F(WalkingTest, AWalkIntoAMonstersRoomThatEndsDuringAnExchangeFreesHimWhenTheExchangeEnds)
{
    putMonster(49, "left", "enemy_1");
    startAt(49);
    clickRoom(49, "left");
    ASSERT_TRUE(pilot.stepUntil([] { return hero().pathfinder->isMoving && hero().isNearEnemy; }));
    ASSERT_TRUE(hero().isLockedForMoving()) << "he is sent on into the room";
    FightProbe::beginExchange();
    ASSERT_TRUE(pilot.stepUntil([] { return standsIn(room(49, "left")); }));
    // Half a second on his feet in the room shows that arriving does not release him, even with a
    // delay, while the exchange goes on.
    pilot.wait(0.5f);
    EXPECT_TRUE(hero().isLockedForMoving());
    FightProbe::endExchange();
    EXPECT_TRUE(pilot.stepUntil([] { return !hero().isLockedForMoving(); }, 2));
}

TEST_F(WalkingTest, ARoomIsLitOnlyWhileHeIsInItHisStepsAreHeardAndHisShadowTurnsWithHim)
{
    startAt(49, "left");
    // A room counts as lit only if its light is on and its "inactive" cover is off, so a room with
    // both active counts as dark.
    const auto isLit = [](std::string_view word) {
        const GameObject& place = room(49, word);
        return place.child("light").isActive() && !place.child("inactive").isActive();
    };
    EXPECT_TRUE(isLit("left"));
    std::vector<bool> facings;
    std::set<std::string> flatGaits;
    // Gathers each animation name seen during the walks on one floor, so that a single frame of a
    // stairs gait there is enough to fail the check below.
    pilot.afterFrame = [&] { flatGaits.insert(hero().animationGraphix->animationName()); };
    for (const std::string_view word : {"right", "left"}) {
        SCOPED_TRACE(word);
        clickRoom(49, word);
        EXPECT_TRUE(pilot.stepUntil([] { return Audio::get().loudnessOf("hero_walk").has_value(); }, 0.1f))
            << "from his first step";
        waitUntilHeroStands();
        const BaseSkeletonAnimation& body = *hero().animationGraphix;
        facings.push_back(body.isFlippedX);
        // The connected animation must be flipped the same way as the body after each walk. As the
        // two walks go in opposite directions, one that never turned would disagree with the body
        // at one of the two stops.
        EXPECT_EQ(body.connectedAnimation->isFlippedX, body.isFlippedX);
        EXPECT_TRUE(isLit(word));
        EXPECT_FALSE(isLit(word == "left" ? "right" : "left"));
        EXPECT_FALSE(isLit("center"));
    }
    EXPECT_NE(facings[0], facings[1]);
    EXPECT_THAT(flatGaits, AllOf(Contains("walk"), Not(Contains(HasSubstr("stairs")))));

    // He climbs and goes down the stairs, and each gait is heard from its first stride.
    const std::map<std::string, std::string, std::less<>> sounds{
        {"walk", "hero_walk"}, {"walk_stairs_up", "hero_walk_up"}, {"walk_stairs_down", "hero_walk_down"}};
    // He stands on floor 49 after the flat walks, so going to 50 climbs and going back to 49
    // descends. The order of the pairs matters.
    for (const auto& [floor, stairs] : {std::pair{50, "walk_stairs_up"}, {49, "walk_stairs_down"}}) {
        SCOPED_TRACE(floor);
        std::set<std::string> gaits;
        std::set<std::string> unheard;
        pilot.afterFrame = [&] {
            const std::string gait = hero().animationGraphix->animationName();
            gaits.insert(gait);
            // Gaits without a sound in the map, such as standing still, are passed over. For the
            // others one silent frame puts the gait in the set, which is how a sound that starts
            // late is caught.
            if (const auto sound = sounds.find(gait); sound != sounds.end() && !Audio::get().loudnessOf(sound->second))
                unheard.insert(gait);
        };
        walkTo(floor);
        // The hook holds references to the two sets of this loop pass, so it must be cleared
        // before they go out of scope.
        pilot.afterFrame = {};
        EXPECT_THAT(gaits, Contains(stairs));
        EXPECT_THAT(unheard, IsEmpty());
    }
}

TEST_F(WalkingTest, ASideRoomsDoorOpensAsHeSetsOutAndShutsBehindHim)
{
    startAt(49, "left");
    const Sprite& door = room(49, "left").child<Sprite>("door");
    EXPECT_EQ(door.spriteName(), "door_close");
    clickRoom(49);
    // Read straight after the click, so the door has to open as he sets out and not when he
    // reaches it. The sound is given a short time to start.
    EXPECT_EQ(door.spriteName(), "door_open");
    EXPECT_TRUE(pilot.stepUntil([] { return Audio::get().loudnessOf("door_open").has_value(); }, 0.1f));
    waitUntilHeroStands();
    EXPECT_EQ(door.spriteName(), "door_close");
}

TEST_F(WalkingTest, TheCameraHoldsTheHeroAndOnlyNearFloorsRun)
{
    startAt(50);
    walkTo(49);
    EXPECT_NEAR(hero().object().position().y, 218, 0.1);
    // He is on floor 49, so the pairs mark the edges of the running range: 54 and 44 are five
    // floors away and run, 55 and 43 are six away and do not.
    for (const auto& [floor, isRunning] : {std::pair{55, false}, {54, true}, {44, true}, {43, false}})
        EXPECT_EQ(room(floor).isActiveInScene(), isRunning) << floor;

    Scenes::require("LevelViewer").require<LevelViewer>().levelX = -300;
    View::get().setScreen({1024, 768});
    // Lets the shifted level and the new screen size take effect before the positions are read.
    // The hero then rests at a different height, 290.2 instead of 218.
    pilot.step(2);
    EXPECT_EQ(Scenes::require("Level").position().x, -300);
    EXPECT_NEAR(hero().object().position().y, 290.2, 0.1);
}

TEST_F(WalkingTest, TheHintsLeadToTheHallAndThenToTheSideRooms)
{
    DbObject settings = db().first("settings");
    // Each 1 marks a lesson as already seen, so no lesson page comes up and only the hints are
    // under test.
    settings.setDataValue("tutor_prgrs", "1111");
    settings.saveValue("tutorial", true);
    // The first value is the hint to the hall and the second the hint to the left room, so the
    // three checks read as hall, then sides, then neither.
    const auto hints = [this] { return std::pair{pilot.isShown("Teacher/center"), pilot.isShown("Teacher/left")}; };

    loadHouse();
    EXPECT_THAT(hints(), Pair(true, false));
    walkTo(99);
    quitAndContinue();
    EXPECT_THAT(hints(), Pair(false, true));
    walkTo(99, "right");
    EXPECT_THAT(hints(), Pair(false, false));
}

/// Each lesson has its own mark in the settings: it comes at its own moment, once, and marks nothing but itself.
TEST_F(WalkingTest, EachLessonComesOnceAtItsMomentAndMarksOnlyItself)
{
    DbObject settings = db().first("settings");
    settings.setDataValue("tutor_prgrs", "0000");
    settings.saveValue("tutorial", true);
    putMonster(topFloorNumber, "left", "enemy_1").saveValue("state", "live");
    // Fetches the row anew at each call, because the running house writes the marks after the
    // settings object above was filled.
    const auto marks = [] { return db().first("settings").getDataValue("tutor_prgrs"); };
    const auto closeLesson = [this](std::string_view page) {
        EXPECT_TRUE(pilot.isShown("Tutorial/" + std::string(page))) << page;
        pilot.wait(1);
        pilot.click("Tutorial/ok");
    };

    loadHouse();
    EXPECT_EQ(marks(), "1000") << "the markers, in a room with nobody in it";
    closeLesson("markers");
    walkTo(topFloorNumber);
    EXPECT_EQ(marks(), "1100") << "hunger, on the way into the hall";
    closeLesson("hunger");
    // The right room has no monster and is visited first; the attack mark must wait for the left
    // one. The marks go from 0000 to 1000, 1100 and 1110, and the last stays unset.
    walkTo(topFloorNumber, "right");
    walkTo(topFloorNumber, "left");
    EXPECT_EQ(marks(), "1110") << "the attack, on meeting a monster";
    EXPECT_FALSE(pilot.isShown("Tutorial"));
}

TEST_F(WalkingTest, TheHintsStepAsideInAMonstersRoomAndGoOnceTheHeroGoesDown)
{
    DbObject settings = db().first("settings");
    settings.setDataValue("tutor_prgrs", "1111");
    settings.saveValue("tutorial", true);
    emptyTower();
    putMonster(topFloorNumber, "center", "enemy_1").saveValue("state", "live");
    loadHouse();
    walkTo(topFloorNumber);
    EXPECT_FALSE(pilot.isShown("Teacher/left"));
    EXPECT_FALSE(pilot.isShown("Teacher/right")) << "under the monster's panel";

    // Takes the monster out of the store before the house is reopened. The hero wakes in the same
    // hall, so the hint that was hidden there can only have come back because the monster is gone.
    db().clearTable("room_objects");
    putObject(groundFloorNumber, "center", "armchair");
    quitAndContinue();
    EXPECT_TRUE(pilot.isShown("Teacher/right")) << "no monster now";
    walkTo(topFloorNumber - 1);
    EXPECT_FALSE(pilot.isShown("Teacher/left"));
    EXPECT_FALSE(pilot.isShown("Teacher/right"));
}

/// A click on another room within 0.7 s of the one that sent him off is not taken; one after it is.
TEST_F(WalkingTest, AClickWithinSevenTenthsOfASecondOfTheLastIsNotTaken)
{
    // At 0.65 s the second click comes too early and he ends in the left room; at 0.75 s it is
    // taken and he ends in the right one. Both clicks go directly through the pilot, so the wait
    // sets the time between them.
    for (const auto& [seconds, endsIn] : {std::pair{0.65f, "left"}, {0.75f, "right"}}) {
        SCOPED_TRACE(seconds);
        startAt(50);
        pilot.click(room(50, "left"));
        pilot.wait(seconds);
        pilot.click(room(50, "right"));
        waitUntilHeroStands();
        EXPECT_EQ(heroPlace(), fmt::format("floor_50/room_{}", endsIn));
    }
}

} // namespace

} // namespace vantor

namespace vantor {
namespace {

// The unnamed namespace opened again above is the same one as before within this source, so the
// fixture and its helpers can be used here unchanged.
TEST_F(WalkingTest, TheHomesDoorShowsItsLevelAndIsHeardOnlyWhenHeGoesThrough)
{
    db().first("home_progress").saveValue("door", 2);
    startAt(homeFloorNumber);
    const Sprite& door = room(homeFloorNumber).child<Sprite>("door");
    std::vector<std::string> seen;
    std::set<std::string> heard;
    pilot.afterFrame = [&] {
        // Records a sprite only when it differs from the last one, which shrinks hundreds of
        // frames to the changes: open while he is at home, closed while he is away, open again on
        // his return. The 2 in the names is the door level saved above.
        if (seen.empty() || seen.back() != door.spriteName())
            seen.push_back(door.spriteName());
        for (const std::string sound : {"door_open", "door_close"})
            if (Audio::get().loudnessOf(sound))
                heard.insert(sound);
    };
    pilot.wait(1);
    EXPECT_THAT(heard, testing::IsEmpty());
    walkTo(topFloorNumber);
    walkTo(homeFloorNumber);
    pilot.afterFrame = {};
    EXPECT_THAT(seen, testing::ElementsAre("door_opened_2", "door_closed_2", "door_opened_2"));
    // The set is sorted by name, so door_close stands first whichever sound was heard first.
    EXPECT_THAT(heard, testing::ElementsAre("door_close", "door_open"));
}

TEST_F(WalkingTest, HeFacesTheWayThatHeWalks)
{
    startAt(49, "left");
    for (const auto& [word, facesLeft] : {std::pair{"right", false}, {"left", true}}) {
        SCOPED_TRACE(word);
        std::set<bool> facings;
        // Only frames in motion count, since he may still face the old way before he sets out.
        // Exactly one value must be left in the set: two would mean that he walked backwards for a
        // while, and none that he never moved.
        pilot.afterFrame = [&facings] {
            if (hero().pathfinder->isMoving)
                facings.insert(hero().animationGraphix->isFlippedX);
        };
        walkTo(49, word);
        pilot.afterFrame = {};
        EXPECT_THAT(facings, ElementsAre(facesLeft));
    }
}

/// Each lesson the hotel asks for is asked for only while the tutorial is on and that lesson is still unseen: the
/// markers in the first room with nobody in it, the attack on meeting a monster.
TEST_F(WalkingTest, EachLessonIsAskedForOnlyWhileTheTutorialIsOnAndItIsUnseen)
{
    // The first digit belongs to the markers and the third to the attack. So 1101 still allows the
    // attack but not the markers, 0010 the reverse, and with the tutorial off even 0000 asks for
    // neither.
    const struct {
        bool isOn;
        std::string seen;
        int markers;
        int attacks;
    } cases[] = {
        {true, "0000", 1, 1},
        {true, "1101", 0, 1},
        {true, "0010", 1, 0},
        {true, "1111", 0, 0},
        {false, "0000", 0, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("tutorial {}, seen {}", test.isOn, test.seen));
        emptyTower();
        putMonster(topFloorNumber, "left", "enemy_1").saveValue("state", "live");
        placeHero(homeFloorNumber);
        DbObject settings = db().first("settings");
        settings.setDataValue("tutor_prgrs", test.seen);
        settings.saveValue("tutorial", test.isOn);
        pilot.restart();
        Object listener;
        int markers = 0;
        int attacks = 0;
        // Listening begins before the house is loaded, because the markers are asked for as it
        // opens. The counters are new for each case, so nothing carries over.
        listen(Notifications::UI_SHOW_TUTORIAL_MARKERS, &listener, [&markers] { ++markers; });
        listen(Notifications::UI_SHOW_TUTORIAL_ATTACK, &listener, [&attacks] { ++attacks; });
        // Whether a page is up depends on the case, so having none is no failure here. With 0010
        // the markers come on loading and hunger on the way to the hall; with 1111 neither does.
        const auto closeLesson = [this] {
            if (!pilot.isShown("Modal/Tutorial"))
                return;
            pilot.wait(1);
            pilot.click("Tutorial/ok");
        };

        loadHouse();
        closeLesson();
        walkTo(topFloorNumber);
        closeLesson();
        walkTo(topFloorNumber, "left");
        EXPECT_EQ(markers, test.markers);
        EXPECT_EQ(attacks, test.attacks);
    }
}

/// His shadow is held to the walls of the room that he stands in, and to none while he walks: each walk frees it as
/// he sets out, and each arrival holds it to the walls of the room that he came to.
TEST_F(WalkingTest, HisShadowKeepsToTheWallsOfHisRoomAndToNoneOnTheWay)
{
    startAt(99);
    const Clip& clip = hero().object().child<Clip>("wall");
    // From the hall the order leads to a different room each time, left, right and back to the
    // hall, so each pass contains a real walk.
    for (const std::string word : {"left", "right", "center"}) {
        SCOPED_TRACE(word);
        clickRoom(99, word);
        pilot.step(5);
        ASSERT_TRUE(hero().pathfinder->isMoving);
        EXPECT_THAT(shadowWalls(), IsEmpty());
        EXPECT_FALSE(clip.isEnabled());
        waitUntilHeroStands();
        const std::string mask = word + "_room_mask";
        EXPECT_THAT(shadowWalls(), ElementsAre(mask));
        // The shared clip must take over the centre and size of the mask that belongs to the room,
        // so being enabled is not enough: it could still hold the walls of the room before.
        const Clip& own = hero().object().child<Clip>("shadow_masks/" + mask);
        EXPECT_TRUE(clip.isEnabled());
        EXPECT_EQ(clip.center, own.center);
        EXPECT_EQ(clip.size, own.size);
    }
}

/// Walking out of a monster's room before any blow, he leaves the fight behind as he sets out: the house's music
/// comes back and the fog in sight lifts on his way, not once he has arrived.
TEST_F(WalkingTest, LeavingAMonstersRoomUnfoughtBringsBackTheMusicAndTheLightAsHeSetsOut)
{
    putMonster(49, "left", "enemy_1");
    SettingsManager::getI().setPassivePerk(Perks::noRetreat); // Nothing strikes first.
    startAt(49, "left");
    pilot.wait(1);
    // Reads the red part of the colour on the "unknown" cover of a room that he has not entered,
    // so the cover is still there. It is below 0.56 during the fight and 1 at full light.
    const auto lightAbove = [] { return room(50, "right").child("unknown").require<Drawable>().color.r; };
    ASSERT_EQ(hero().currentGlobalTrack, "fighting");
    ASSERT_LT(lightAbove(), 0.56f);

    clickRoom(49);
    pilot.step(20);
    // Proves that the music and the light are checked on the way; without it a quick arrival could
    // satisfy both checks.
    ASSERT_TRUE(hero().pathfinder->isMoving);
    EXPECT_EQ(hero().currentGlobalTrack, "gameplay");
    EXPECT_GT(lightAbove(), 0.9f);
    waitUntilHeroStands();
    EXPECT_FLOAT_EQ(lightAbove(), 1);
}

/// Coming into a side room, its door opens before him and shuts, and is heard shutting, once he stands inside.
TEST_F(WalkingTest, ASideRoomsDoorOpensAsHeComesInAndShutsOnceHeStands)
{
    startAt(49);
    const Sprite& door = room(49, "right").child<Sprite>("door");
    clickRoom(49, "right");
    // The door of a room that he enters opens some time into the walk, so the test waits for it,
    // unlike the door of a room that he leaves, which is open right after the click.
    ASSERT_TRUE(pilot.stepUntil([&] { return door.spriteName() == "door_open"; }, 5));
    EXPECT_TRUE(hero().pathfinder->isMoving);
    ASSERT_TRUE(pilot.stepUntil([] { return !hero().pathfinder->isMoving; }, 5));
    EXPECT_EQ(door.spriteName(), "door_close");
    EXPECT_TRUE(pilot.stepUntil([] { return Audio::get().loudnessOf("door_close").has_value(); }, 0.1f));
}

/// A hero stored in a room wakes on its standing point, and one stored in a room that the floor does not have wakes in
/// its hall.
TEST_F(WalkingTest, AStoredHeroWakesWhereHisRoomsStandingPointIs)
{
    // The first word is the room stored and the second the one he must wake in. No floor has an
    // "attic", so that case falls back to the centre.
    for (const auto& [stored, woken] :
        {std::pair{"left", "left"}, {"center", "center"}, {"right", "right"}, {"attic", "center"}}) {
        SCOPED_TRACE(stored);
        placeHero(60, stored);
        quitAndContinue();
        EXPECT_TRUE(standsIn(room(60, woken)));
    }
}

/// The hint to the hall steps aside too in a monster's room, where the monster's panels stand.
TEST_F(WalkingTest, TheHintToTheHallStepsAsideInAMonstersRoom)
{
    DbObject settings = db().first("settings");
    settings.setDataValue("tutor_prgrs", "1111");
    settings.saveValue("tutorial", true);
    emptyTower();
    outlastAnyFight();
    // He is stored beside the monster before the house opens, so the hint is judged on the opening
    // state, with no walk before it that could have removed it.
    placeHero(topFloorNumber, "left");
    putMonster(topFloorNumber, "left", "enemy_1").saveValue("state", "live");
    loadHouse();
    EXPECT_FALSE(pilot.isShown("Teacher/center"));
}

} // namespace
} // namespace vantor
