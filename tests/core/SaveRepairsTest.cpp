#include "CoreTest.h"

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

} // namespace
} // namespace vantor
