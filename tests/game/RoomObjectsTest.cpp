/*
 * Puts things into rooms, plays the hero among them through a pilot that clicks, walks and waits,
 * and checks both the stored state and what the screen shows. Records go into the database before
 * startAt(), which builds the house from them; a thing put in later would not stand there. The
 * tests then move the hero or wake a thing by hand, and measure delays by waiting just short of
 * the limit and then just past it. Where a result must outlive the session, quitAndContinue() or
 * pilot.restart() comes before the last checks.
 */
#include "core/saves/CutscenesManager.h"
#include "core/saves/SettingsManager.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "hotel/building/HouseNews.h"
#include "hotel/objects/FinishGameObject.h"
#include "hotel/objects/TradingMachine.h"
#include "support/BareHouseTest.h"

namespace vantor {

namespace {

using namespace testing;

class RoomObjectsTest : public BareHouseTest {
protected:
    // Looks the thing up anew at each call, so it can still be used after quitAndContinue(). Tests
    // that expect a thing to be gone ask the room with find() instead, whose result may be null.
    static GameObject& item(const std::string& kind) { return room(50, "right").child("items/" + kind); }
};

TEST_F(RoomObjectsTest, ThingsAreUsedOnceFromInsideTheirRoomAndStayUsed)
{
    const std::pair<std::string, float> things[] = {{"paper", 20}, {"fish", 110}, {"tv", 200}};
    for (const auto& [kind, x] : things)
        putObject(50, "right", kind, x);
    startAt(50);
    // The hero is on the floor but not in the right room, so no thing there offers a point to
    // click.
    for (const auto& [kind, x] : things)
        EXPECT_FALSE(pilot.reach(item(kind))) << kind;
    EXPECT_EQ(item("fish").child<SkeletonAnimation>("anim").animationName(), "fish");

    walkTo(50, "right");
    // Each state is read just before its own click, so using the paper must not use up the fish or
    // the tv after it.
    for (const auto& [kind, x] : things) {
        EXPECT_EQ(storedState(kind), "not_used");
        pilot.click(item(kind));
    }

    quitAndContinue();
    for (const auto& [kind, x] : things) {
        EXPECT_EQ(storedState(kind), "used");
        EXPECT_FALSE(item(kind).require<BaseInteractiveComponent>().isActive) << kind;
    }
    // The pictures must follow the stored state too: the fish, shown as "fish" before, comes back
    // as "no_fish".
    EXPECT_EQ(item("fish").child<SkeletonAnimation>("anim").animationName(), "no_fish");
    EXPECT_EQ(item("tv").child<SkeletonAnimation>("tv_animation").animationName(), "tv_on");
}

TEST_F(RoomObjectsTest, NothingCanBeTakenWhileAMonsterLives)
{
    putObject(50, "right", "fish", 10);
    putMonster(50, "right", "enemy_1");
    startAt(50, "right");
    pilot.click(item("fish"));
    EXPECT_EQ(storedState("fish"), "not_used");
    // The fish still offers a point to click beside the monster, so the refused click has neither
    // used it up nor shut it off.
    EXPECT_TRUE(pilot.reach(item("fish"))) << "the early click must not spoil it";
}

TEST_F(RoomObjectsTest, TheBirdComesASecondAfterTheHeroAndIsTakenOnce)
{
    putObject(50, "right", "bird", 276);
    startAt(50, "right");
    const auto isSeen = [this] { return item("bird").require<SkeletonAnimation>().isEnabled(); };
    // This click comes before the bird has landed, so it must take nothing: the state stays
    // "unknown" and the picture off.
    pilot.click(item("bird"));
    EXPECT_EQ(storedState("bird"), "unknown");
    EXPECT_FALSE(isSeen());

    pilot.wait(1);
    EXPECT_EQ(storedState("bird"), "not_used");
    EXPECT_TRUE(isSeen());
    // The bird is now stored as "not_used", so it must be seen after the reload without a second
    // wait.
    quitAndContinue();
    EXPECT_TRUE(isSeen()) << "it lies there still";
    pilot.click(item("bird"));
    EXPECT_FALSE(isSeen());
    // Coming back wakes the room again, which must not land a bird that is already taken.
    walkTo(50);
    walkTo(50, "right");
    EXPECT_EQ(storedState("bird"), "used");
    quitAndContinue();
    EXPECT_FALSE(isSeen());
}

TEST_F(RoomObjectsTest, AMachineTradesACoinForItsOwnGoods)
{
    putObject(50, "right", "vending_medic", 200);
    // With the bag emptied, the coin and what it buys are all that the later checks can find.
    db().clearTable("character_inventory");
    startAt(50, "right");
    // A reference to a running count, so it must be taken before the clicks. It reads 1 after
    // both: the click without a coin brings only the hero's phrase, and the second opens the menu.
    const int& offers = countPosts(Notifications::UI_SHOW_TRADING_MACHINE_SURE_MENU);
    pilot.click(item("vending_medic"));
    EXPECT_TRUE(hasHeroSaid("COINS_PHRASE"));

    giveItem("coin");
    pilot.click(item("vending_medic"));
    EXPECT_EQ(offers, 1);
    item("vending_medic").require<TradingMachine>().Pay();
    EXPECT_EQ(countInBag("coin"), 0);
    // The coin is spent and the bag was empty before it, so the first record is what the machine
    // gave, one of four goods.
    EXPECT_THAT(db().first("character_inventory").getDataValue("identity"),
        AnyOf("small_med", "bandage", "anesthetic", "antibiotics"));
}

TEST_F(RoomObjectsTest, PaperVanishesOnceTheJournalIsFullAndItsNeighboursKeepTheirRecords)
{
    putObject(50, "right", "paper", 20);
    putObject(50, "right", "tv", 200);
    startAt(50);
    // The journal passes its limit of fifty after the house is built, with the hero outside the
    // room, so the paper has to go as he walks in.
    for (int note = 1; note <= 51; ++note)
        hero().model().addJournalItem(fmt::format("NOTE_{}", note));

    walkTo(50, "right");
    // Using the tv after the paper's record is deleted shows that the change is still written to
    // the tv's own record.
    pilot.click(item("tv"));
    EXPECT_FALSE(room(50, "right").find("items/paper"));
    EXPECT_EQ(db().count("room_objects"), 1u);
    EXPECT_EQ(storedState("tv"), "used");
}

TEST_F(RoomObjectsTest, MarkersShowWhileSpaceIsHeldAndNeverOverWhatIsUsedUp)
{
    SettingsManager::getI().setMarkers(false);
    putObject(50, "right", "tv", 200);
    startAt(50, "right");
    pilot.wait(1);
    EXPECT_FALSE(pilot.isShown("tv/action_icon"));

    // Space is not released in this test, so the icon that goes after the click does so because
    // the tv is used up.
    pilot.press(Key::Space);
    pilot.wait(0.3f);
    EXPECT_TRUE(pilot.isShown("tv/action_icon"));
    pilot.click(item("tv"));
    pilot.wait(0.3f);
    EXPECT_FALSE(pilot.isShown("tv/action_icon"));
}

/// The pause menu's switch shows or hides them at once, and keeps the choice.
TEST_F(RoomObjectsTest, ThePauseMenuSwitchesTheMarkers)
{
    putObject(50, "right", "tv", 200);
    startAt(50, "right");
    ASSERT_TRUE(SettingsManager::getI().markers());
    // Both passes click the same switch. Markers start on, so the first pass turns them off and
    // the second on again.
    for (const bool isOn : {false, true}) {
        pilot.key(Key::Escape);
        pilot.click("SystemMenu/controls/markers");
        pilot.click("SystemMenu/controls/resume");
        pilot.wait(0.3f);
        EXPECT_EQ(SettingsManager::getI().markers(), isOn);
        EXPECT_EQ(pilot.isShown("tv/action_icon"), isOn);
    }
}

TEST_F(RoomObjectsTest, TheDoctorsClothesStayOnAfterContinue)
{
    putObject(50, "right", "storage_locker", 200);
    startAt(50, "right");
    pilot.click(item("storage_locker"));
    quitAndContinue();
    EXPECT_EQ(hero().object().child<SkeletonAnimation>("main").skin(), "med");
}

TEST_F(RoomObjectsTest, TheFrontDoorEndsTheRunAndNothingOfItReachesTheFreshGame)
{
    db().first("settings").saveValue("difficulty", "3");
    startAt(groundFloorNumber);
    // The door's action is called directly, so the knife below is given after the run has ended
    // but within the same frame.
    room(groundFloorNumber).child<FinishGameObject>("items/exit_door").action();
    giveItem("knife"); // As anything might, in the rest of the frame.
    pilot.step();

    EXPECT_EQ(CutscenesManager::getI().cutsceneForShow, "end_1");
    pilot.restart();
    // The flag in the settings outlives the run, while the stored tower and the late knife must
    // not.
    EXPECT_TRUE(db().first("settings").getBool("is_hc_available"));
    EXPECT_FALSE(RandomDataGenerator::isTowerStored());
    EXPECT_EQ(countInBag("knife"), 0);
}

/// The television's lamp blows half a second after the hero comes in, and not in a room that he left before then.
TEST_F(RoomObjectsTest, ATelevisionsLampBlowsHalfASecondAfterHeComesInAndNeverBehindHim)
{
    putObject(50, "right", "tv", 200);
    // The hero stays out of the room, so the tv's sleep and wake come from the calls below.
    startAt(50);
    auto& tv = item("tv").require<BaseInteractiveComponent>();
    const auto& screen = item("tv").child<SkeletonAnimation>("tv_animation");
    tv.sleep(false);
    pilot.wait(0.4f);
    tv.sleep(true);
    pilot.wait(1);
    EXPECT_FALSE(screen.isEnabled()) << "it blew in a room that he had left";

    // The count starts afresh at each wake. Had the first 0.4 seconds been kept, the lamp would
    // have blown by 0.4 + 0.45 = 0.85; instead it is still whole at 0.45 and blown by 0.55.
    tv.sleep(false);
    pilot.wait(0.45f);
    EXPECT_FALSE(screen.isEnabled());
    pilot.wait(0.1f);
    EXPECT_TRUE(screen.isEnabled());
    EXPECT_EQ(screen.animationName(), "tv_off");
}

/// A paper stays while the journal holds 50 records or fewer, and goes once it holds more.
TEST_F(RoomObjectsTest, PaperStaysUntilTheJournalHoldsMoreThanFifty)
{
    for (const auto& [records, stays] : {std::pair{50u, true}, {51u, false}}) {
        SCOPED_TRACE(records);
        // Both cases share one database, so the notes and the paper of the first must be cleared
        // before the second.
        db().clearTable("journal");
        db().clearTable("room_objects");
        putObject(50, "right", "paper", 20);
        startAt(50);
        // Counts the stored records and not the notes added, so the journal ends at exactly 50 or
        // 51 even if the start had put some in.
        for (int note = 1; db().count("journal") < records; ++note)
            hero().model().addJournalItem(fmt::format("NOTE_{}", note));
        walkTo(50, "right");
        EXPECT_EQ(room(50, "right").find("items/paper") != nullptr, stays);
        EXPECT_EQ(db().count("room_objects"), stays ? 1u : 0u);
    }
}

/// The quests hear of a thing used a second after it is used, and once.
TEST_F(RoomObjectsTest, TheQuestsHearOfAThingUsedASecondLaterAndOnce)
{
    putObject(50, "right", "tv", 200);
    startAt(50, "right");
    std::vector<std::string> heard;
    auto& news = HouseNews::get().interactiveObjectUsed;
    // The capture copies the old handler before the new one replaces it, so the quests are still
    // told. Calling news itself in here would call this lambda again without end.
    news = [&heard, tell = news](std::string_view thing) {
        heard.emplace_back(thing);
        tell(thing);
    };
    pilot.wait(1);
    pilot.click(item("tv"));
    pilot.wait(0.95f);
    EXPECT_THAT(heard, IsEmpty());
    pilot.wait(0.1f);
    EXPECT_THAT(heard, ElementsAre("tv"));
    // Calls the action directly, past any check that a click goes through. Two seconds is twice
    // the delay, so a second report would have come by then.
    item("tv").require<BaseInteractiveComponent>().action();
    pilot.wait(2);
    EXPECT_THAT(heard, ElementsAre("tv"));
}

/// The bird lands a second after its room wakes, and not before; a room that sleeps again first keeps it away.
TEST_F(RoomObjectsTest, TheBirdLandsASecondAfterItsRoomWakes)
{
    putObject(50, "right", "bird", 276);
    startAt(50);
    auto& bird = item("bird").require<BaseInteractiveComponent>();
    bird.sleep(false);
    pilot.wait(0.5f);
    bird.sleep(true);
    pilot.wait(1);
    EXPECT_EQ(storedState("bird"), "unknown");
    // The half second before the bird was put to sleep must not count: 0.5 + 0.95 would be past
    // the second, yet the bird is still away.
    bird.sleep(false);
    pilot.wait(0.95f);
    EXPECT_EQ(storedState("bird"), "unknown");
    pilot.wait(0.1f);
    EXPECT_EQ(storedState("bird"), "not_used");
}

// The machine names the coin and asks first: "no" keeps the coin, "yes" buys.
TEST_F(RoomObjectsTest, AMachineAsksBeforeItTakesTheCoin)
{
    putObject(50, "right", "vending_medic", 200);
    db().clearTable("character_inventory");
    giveItem("coin");
    startAt(50, "right");
    pilot.click(item("vending_medic"));
    EXPECT_EQ(pilot.text("slotMachine_sure/item_name"), "- Coin");
    pilot.click("slotMachine_sure/no");
    EXPECT_FALSE(pilot.isShown("Modal/slotMachine_sure"));
    // One record and one coin: "no" neither spends the coin nor hands out goods. After "yes" there
    // is one record again, but no coin.
    EXPECT_EQ(db().count("character_inventory"), 1);
    EXPECT_EQ(countInBag("coin"), 1);

    pilot.click(item("vending_medic"));
    pilot.click("slotMachine_sure/yes");
    EXPECT_FALSE(pilot.isShown("Modal/slotMachine_sure"));
    EXPECT_EQ(countInBag("coin"), 0);
    EXPECT_EQ(db().count("character_inventory"), 1) << "what the coin bought";
}

} // namespace

} // namespace vantor

namespace vantor {
namespace {

TEST_F(RoomObjectsTest, TheRightButtonCallsUpTheMarkersTooAndEachShowsWhatItsThingIsFor)
{
    SettingsManager::getI().setMarkers(false);
    putObject(50, "right", "tv", 200);
    startAt(50, "right");
    pilot.wait(1);
    // Gives the sprite's name, or an empty string while the marker is hidden, so one comparison
    // checks both whether it shows and what it shows.
    const auto marker = [this](const std::string& thing) {
        return pilot.isShown(thing + "/action_icon")
            ? pilot.object(thing + "/action_icon").require<Sprite>().spriteName()
            : "";
    };
    EXPECT_EQ(marker("tv"), "");
    pilot.press(Key::MouseRight);
    pilot.wait(0.3f);
    EXPECT_EQ(marker("tv"), "action_icon_eye");
    pilot.release(Key::MouseRight);
    pilot.wait(0.3f);
    EXPECT_EQ(marker("tv"), "");

    // With the setting on, the markers show with no button held.
    SettingsManager::getI().setMarkers(true);
    startAt(homeFloorNumber);
    pilot.wait(1);
    EXPECT_EQ(marker("items/bed"), "action_icon_sleep");
    EXPECT_EQ(marker("items/table"), "action_icon_craft");
}

/// Things with a wake of their own still sleep with their room: each shows its marker only while the hero is in there.
TEST_F(RoomObjectsTest, EveryThingIsMarkedOnlyWhileHeIsInItsRoom)
{
    ASSERT_TRUE(SettingsManager::getI().markers());
    const std::pair<std::string, float> things[] = {{"bird", 276}, {"tv", 200}, {"electricity_shield", 80}};
    for (const auto& [kind, x] : things)
        putObject(50, "right", kind, x);
    startAt(50, "right");
    pilot.wait(1.1f); // The bird has landed.
    // The empty name stands for the place where startAt() put him, the right room, and needs no
    // walk. The marks must then go in the center, return in the right room and go again in the
    // left.
    for (const std::string_view room : {"", "center", "right", "left"}) {
        if (!room.empty())
            walkTo(50, room);
        pilot.wait(0.3f);
        const bool isThere = room.empty() || room == "right";
        for (const auto& [kind, x] : things)
            EXPECT_EQ(pilot.isShown(kind + "/action_icon"), isThere) << kind << " with the hero in the " << room;
    }
}

/// A paper is gone from the tower as it is built once the journal holds more than fifty records, in a room that he
/// has not come to as well.
TEST_F(RoomObjectsTest, APaperIsGoneFromAFarRoomAsSoonAsTheTowerStandsWithAFullJournal)
{
    putObject(50, "right", "paper", 20);
    putObject(50, "right", "tv", 200);
    // The notes go straight into the table before the house is built. The hero then starts on
    // floor 70, so the paper must go without his ever coming to floor 50.
    for (int note = 1; note <= 51; ++note) {
        DbObject record("journal");
        record.setDataValue("identity", fmt::format("NOTE_{}", note));
        db().insert(record);
    }
    startAt(70);
    EXPECT_FALSE(room(50, "right").find("items/paper"));
    EXPECT_EQ(db().count("room_objects"), 1u) << "the television keeps its record";
}

/// The perks that a run has earned are granted when it ends at the front door, and kept for the runs after it.
TEST_F(RoomObjectsTest, TheFrontDoorGrantsThePerksThatTheRunEarned)
{
    DbObject earned = db().fetch("perks", "is_available", "False").at(0);
    earned.saveValue("is_new", true);
    // The name is kept to find the same perk again after the restart, when its record is read
    // anew.
    const std::string name = earned.getDataValue("name");
    startAt(groundFloorNumber);
    room(groundFloorNumber).child<FinishGameObject>("items/exit_door").action();
    pilot.step();
    pilot.restart();
    const DbObject granted = db().require("perks", "name", name);
    EXPECT_TRUE(granted.getBool("is_available"));
    EXPECT_FALSE(granted.getBool("is_new"));
}

/// The bird is heard at the window as it lands, and not before.
TEST_F(RoomObjectsTest, TheBirdIsHeardAsItLands)
{
    putObject(50, "right", "bird", 276);
    startAt(50);
    std::optional<std::int64_t> heardAt;
    std::optional<std::int64_t> landedAt;
    pilot.afterFrame = [&] {
        // Each frame number is set once, at the first frame where its condition holds, so later
        // frames cannot move it.
        if (!heardAt && Audio::get().loudnessOf("bird_in_window"))
            heardAt = pilot.framesPlayed();
        if (!landedAt && storedState("bird") == "not_used")
            landedAt = pilot.framesPlayed();
    };
    walkTo(50, "right");
    pilot.wait(1.5f);
    // The hook refers to locals of this test, so it is taken off before they go.
    pilot.afterFrame = {};
    // Without this check two empty values would compare equal, and the test would pass with no
    // bird and no sound.
    ASSERT_TRUE(landedAt.has_value());
    EXPECT_EQ(heardAt, landedAt);
}

} // namespace
} // namespace vantor
