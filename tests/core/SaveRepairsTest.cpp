#include "CoreTest.h"
#include "core/db/GameTables.h"

namespace vantor {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// What a save that the game never wrote is made into as it is read, and what the log says of it.
class SaveRepairsTest : public CoreTest {
protected:
    /// Stored, and read again as at the next start.
    void readAgain()
    {
        ASSERT_TRUE(db().flush() && db().finishWriting());
        restart();
    }

    /// A run's tower: the penthouse's record, then floors 99 to 1.
    static void raiseTower()
    {
        for (int number = 99; number >= 1; --number)
            addItem("floors", "").saveValue("name", fmt::format("floor_{}", number));
    }

    static DbObject putThing(float x, float y = 0)
    {
        DbObject thing("room_objects");
        thing.setDataValue("name", "armchair");
        thing.setDataValue("floor_index", 50);
        thing.setDataValue("room", "left");
        thing.setDataValue("x", x);
        thing.setDataValue("y", y);
        db().insert(thing);
        return thing;
    }
};

/// A running quest that leads nowhere and that the game does not know, from a build that had it, cannot start afresh:
/// it is finished, and the log says so.
TEST_F(SaveRepairsTest, AnUnknownRunningQuestThatLeadsNowhereIsSetAsideWithAWarning)
{
    DbObject quest("quests");
    for (const auto& [field, text] : db().require("quests", "name", "quest_1").data())
        quest.setDataValue(field, text);
    quest.setDataValue("name", "quest_999");
    quest.setDataValue("state", 3);
    quest.setDataValue("a2", "goto_q_q");
    db().insert(quest);
    readAgain();
    EXPECT_EQ(db().require("quests", "name", "quest_999").getDataValue("state"), "finished");
    EXPECT_THAT(takeProblems(), ElementsAre(AllOf(HasSubstr("quest_999"), HasSubstr("set aside"))));
}

/// Only the steps that a running quest has taken must lead somewhere: the room of the step it is at included, that of a
/// step ahead not yet, and a monster's step by the room of the step before it. One that cannot go on starts afresh.
TEST_F(SaveRepairsTest, ARunningQuestIsJudgedByTheStepsItHasTaken)
{
    const struct {
        const char* state;
        const char* room;
        bool isSound;
    } cases[] = {
        {"1", "goto_q_q", true},
        {"1", "goto", true},
        {"2", "goto", true},
        {"2", "goto_q_q", false},
        {"2", "goto_l_99", true},
        {"3", "goto_l_5", true},
        {"3", "goto", false},
        {"-1", "goto", false},
        {"one", "goto", false},
    };
    for (const auto& [state, room, isSound] : cases) {
        SCOPED_TRACE(testing::Message() << "step " << state << ", room " << room);
        DbObject quest = db().require("quests", "name", "quest_1");
        quest.setDataValue("state", state);
        quest.saveValue("a2", room);
        readAgain();
        EXPECT_EQ(db().require("quests", "name", "quest_1").getDataValue("state"), isSound ? state : "0");
        EXPECT_EQ(db().require("quests", "name", "quest_1").getDataValue("a2"), isSound ? room : "goto");
        EXPECT_EQ(takeProblems().size(), isSound ? 0u : 1u);
    }
}

/// A room may hold as many things as the most that the rules and play can put in it, and a thing may stand as far
/// from the room's origin as the rules let it, either way: at exactly those bounds a save is kept as it is, and a
/// thing beyond its reach is brought back to it.
TEST_F(SaveRepairsTest, ARoomAtTheMostItMayHoldAndAThingAtTheEndOfItsReachAreKept)
{
    raiseTower();
    constexpr float reach = 5000;
    const std::pair<float, float> places[]
        = {{reach, -reach}, {-reach, reach}, {reach + 0.5f, -reach - 0.5f}, {-reach - 0.5f, reach + 0.5f}};
    for (const auto& [x, y] : places)
        putThing(x, y);
    while (db().count("room_objects") < GameTables::mostRecordsInRoom)
        putThing(0);
    readAgain();
    ASSERT_EQ(db().count("room_objects"), GameTables::mostRecordsInRoom);
    std::vector<std::pair<float, float>> stood;
    for (const DbObject& thing : db().fetch("room_objects"))
        stood.emplace_back(thing.getFloat("x"), thing.getFloat("y"));
    EXPECT_THAT(std::vector(stood.begin(), stood.begin() + 4),
        ElementsAre(
            std::pair{reach, -reach}, std::pair{-reach, reach}, std::pair{reach, -reach}, std::pair{-reach, reach}));
    EXPECT_THAT(takeProblems(), testing::SizeIs(4)) << "a warning for each number beyond its reach";
}

} // namespace
} // namespace vantor
