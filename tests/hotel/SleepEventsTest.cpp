/*
 * Puts the hero through nights in the loaded house and checks what each one does to his health,
 * food, bag and experience. A night runs through EventsManager in a fixed order: he falls asleep
 * with given gains, an event is requested, then it is carried out. Some tests rename the stored
 * events so that the outcome is certain, others seed the manager's dice or play hundreds of nights
 * to check the chances themselves. Hero, database and manager are shared by the nights of a test,
 * so what one night leaves behind is there for the next.
 */
#include "core/saves/SavesManager.h"
#include "engine/graphics/Sprite.h"
#include "hotel/progression/EventsManager.h"
#include "support/Dice.h"
#include "support/HouseTest.h"

namespace vantor {
namespace {

class SleepEventsTest : public HouseTest {
protected:
    void SetUp() override
    {
        HouseTest::SetUp();
        loadHouse();
    }

    // Returns the manager itself, not a copy, so a result kept from one night shows the next
    // night's values once this is called again. Poison is cleared first, or a poisoning in one
    // case would still show in those after it.
    static EventsManager& sleep(float health = 50)
    {
        hero().model().setIsPoison(false);
        EventsManager& events = EventsManager::getI();
        events.fallAsleep({.food = 15, .health = health, .healthGain = 30});
        events.requestEvent();
        events.doEvent();
        return events;
    }

    static void setBadPercent(int percent)
    {
        db().require("random_generation_vars", "name", "bad_events_percent").saveValue("value", percent);
    }

    /// Leaves one event within reach of its type.
    static void force(std::string_view name)
    {
        // Rolls run from 0 to 100 and a night is bad below its chance, so 200 makes it certain
        // even after a strong door's share is taken off, and 0 rules it out.
        setBadPercent(name.starts_with("BAD") ? 200 : 0);
        const std::string type = name.starts_with("BAD") ? "b" : "g";
        // Picked by type and not by name, since an earlier call may already have written one name
        // over all of them. Whichever row the roll lands on then carries the wanted event.
        for (DbObject& event : db().fetch("events", "type", type))
            event.saveValue("name", name);
    }
};

TEST_F(SleepEventsTest, EachEventChangesHealthAndFoodWithinTheirLimits)
{
    struct Case {
        std::string_view event;
        float healthBefore;
        float health;
        float food;
    };
    // The limits show in two cases: health stops at 100 when it starts from 95, and BAD_EVENT_6,
    // which takes 20 from 50, leaves 1 of 15 and not -5.
    for (const auto& [event, healthBefore, health, food] : {Case{"GOOD_EVENT_1", 50, 50, 15},
             {"GOOD_EVENT_2", 50, 57.5f, 15}, {"GOOD_EVENT_4", 50, 50, 35}, {"GOOD_EVENT_5", 95, 100, 15},
             {"BAD_EVENT_2", 50, 44, 15}, {"BAD_EVENT_3", 50, 50, 0}, {"BAD_EVENT_4", 50, 38, 15},
             {"BAD_EVENT_7", 50, 29, 15}, {"BAD_EVENT_6", 50, 30, 15}, {"BAD_EVENT_6", 15, 1, 15}}) {
        SCOPED_TRACE(event);
        force(event);
        EXPECT_EQ(sleep(healthBefore).currentEventName, event);
        EXPECT_EQ(hero().model().health(), health);
        EXPECT_EQ(hero().model().food(), food);
        EXPECT_EQ(hero().model().isPoison(), event == "BAD_EVENT_6");
    }
}

TEST_F(SleepEventsTest, AThiefPrefersHisKindThenTakesAnythingThenGivesUp)
{
    force("BAD_EVENT_5");
    hero().model().addInventoryItem("wood");
    hero().model().addInventoryItem("herbs");
    const EventsManager& night = sleep();
    EXPECT_THAT(night.currentEventText, testing::Not(testing::HasSubstr("XXX")));
    EXPECT_EQ(night.unnamedLoss, "") << "the text names it";
    EXPECT_FALSE(hero().model().holds("wood"));
    EXPECT_TRUE(hero().model().holds("herbs"));
    sleep();
    EXPECT_FALSE(hero().model().holds("herbs"));
    // With both things gone the night comes out as not bad, although force() made a bad one
    // certain.
    EXPECT_FALSE(sleep().isBad);
}

TEST_F(SleepEventsTest, TheHeroShowsWhatTheThiefTookAndNothingAfterAQuietNight)
{
    const auto lostNotices = [] {
        std::vector<std::string> shown;
        for (const GameObject* notice : Scenes::at("UI")->children())
            if (notice->name() == "lost_item")
                shown.push_back(notice->child<Sprite>("item").spriteName());
        return shown;
    };
    // The quiet night goes first, so that no notice from the thief's night can be counted against
    // it.
    force("GOOD_EVENT_1");
    sleep();
    EXPECT_THAT(lostNotices(), testing::IsEmpty());
    force("BAD_EVENT_5");
    hero().model().addInventoryItem("wood");
    sleep();
    EXPECT_THAT(lostNotices(), testing::ElementsAre("wood"));
}

TEST_F(SleepEventsTest, ANightIsBadBelowItsChanceAndItsEventIsTheFirstWhosePercentsReachTheRoll)
{
    // Bad nights have 40 chances, less 15 for each level of the door above the first; the good events have 30, 22,
    // 18... and the bad ones 18, 22...
    setBadPercent(40);
    // Each roll lands on the other side of its edge over a range one off: a roll that reaches a sum exactly goes
    // above it, and one just past a sum below it.
    constexpr auto above = Beyond::above;
    constexpr auto below = Beyond::below;
    // The good sums are 30, 52 and 70: a roll of 52 still gives the second event, and 71 passes
    // the third. Door 3 leaves 40 - 30 = 10 chances, so 9 is bad and 10 is good. Among the good
    // nights, as among the bad, no event follows itself, because the manager avoids such repeats.
    const struct {
        int door;
        int badRoll;
        int eventRoll;
        Beyond eventEdge;
        std::string_view event;
    } nights[] = {
        {1, 39, 18, above, "BAD_EVENT_1"},
        {1, 40, 30, above, "GOOD_EVENT_1"},
        {1, 40, 31, below, "GOOD_EVENT_2"},
        {1, 39, 19, below, "BAD_EVENT_2"},
        {1, 40, 71, below, "GOOD_EVENT_4"},
        {3, 9, 18, above, "BAD_EVENT_1"},
        {3, 10, 52, above, "GOOD_EVENT_2"},
    };
    for (const auto& night : nights) {
        SCOPED_TRACE(fmt::format("door {}, rolls {} and {}", night.door, night.badRoll, night.eventRoll));
        db().first("home_progress").saveValue("door", night.door);
        hero().model().addInventoryItem("bread"); // for the thief of food, who would otherwise be drawn again
        // A bad night's roll is the last one under the chance and a good night's the first to
        // reach it, so each would change sides if it slipped by one.
        const Beyond badEdge = night.event.starts_with("BAD") ? above : below;
        EventsManager::getI().rnd = Random(seedWhere([&](Random& dice) {
            return drawsAtEdge(dice, 0, 101, night.badRoll, badEdge)
                && drawsAtEdge(dice, 0, 101, night.eventRoll, night.eventEdge);
        }));
        EXPECT_EQ(sleep().currentEventName, night.event);
    }
}

TEST_F(SleepEventsTest, AStrongDoorKeepsBadNightsRareAndNoEventComesTwiceRunning)
{
    setBadPercent(40);
    db().first("home_progress").saveValue("door", 3);
    // Enough to steal, since a thief who finds nothing would turn a bad night into another kind
    // and spoil the count.
    hero().model().addInventoryItem("wood", 500);
    std::map<bool, std::string> previous;
    int badNights = 0;
    for (int night = 0; night < 500; ++night) {
        const EventsManager& events = sleep();
        badNights += events.isBad;
        // The last event is kept apart for good and bad nights, so a good night between two bad
        // ones does not hide a repeat.
        ASSERT_NE(std::exchange(previous[events.isBad], events.currentEventName), events.currentEventName);
    }
    // The chance is 40 - 30 = 10, met by 10 of the 101 rolls, which gives about 49.5 bad nights in
    // 500. The margin of 20 is about three standard deviations.
    EXPECT_NEAR(badNights, 50, 20);
}

TEST_F(SleepEventsTest, EachNightGivesItsOwnExperienceAndEachThiefTakesHisOwnKindFirst)
{
    SavesManager::getI().difficultyLevelChanged("2"); // which takes experience as it comes
    const struct {
        std::string_view event;
        int experience;
        std::string_view stolen;
    } nights[] = {
        {"GOOD_EVENT_3", 25, ""},
        {"GOOD_EVENT_6", 100, ""},
        {"GOOD_EVENT_2", 0, ""},
        {"BAD_EVENT_1", 0, "bread"},
        {"BAD_EVENT_5", 0, "wood"},
        {"BAD_EVENT_8", 0, "chair_leg"},
    };
    for (const auto& night : nights) {
        SCOPED_TRACE(night.event);
        force(night.event);
        db().clearTable("character_inventory");
        hero().model().getInventory(); // which reads the bag again
        // The herbs are no thief's first choice here and go in first, so a thief who merely took
        // the first thing would be noticed.
        for (const char* item : {"herbs", "wood", "chair_leg", "bread"})
            hero().model().addInventoryItem(item);
        DbObject specs = hero().model().getSpecs();
        specs.setDataValue("experience_points", 0);
        // High enough that the largest gain, 100, does not reach the next level.
        specs.saveValue("experience_points_max", 1000);

        sleep();
        EXPECT_EQ(hero().model().getSpecs().getInt("experience_points"), night.experience);
        for (const char* item : {"herbs", "wood", "chair_leg", "bread"})
            EXPECT_EQ(hero().model().holds(item), item != night.stolen) << item;
    }
}

} // namespace
} // namespace vantor
