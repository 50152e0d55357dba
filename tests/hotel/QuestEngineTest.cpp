#include "core/events/NotificationCenter.h"
#include "hotel/building/Places.h"
#include "hotel/enemies/BaseEnemy.h"
#include "hotel/quests/QuestResult.h"
#include "hotel/quests/QuestsManager.h"
#include "support/HouseTest.h"

namespace vantor {
namespace {

using testing::HasSubstr;

class QuestEngineTest : public HouseTest {
protected:
    static constexpr int traderFloor = 7;

    void SetUp() override
    {
        HouseTest::SetUp();
        emptyTower();
        putObject(traderFloor, "left", "change_man");
        loadHouse();
    }

    static QuestsManager& quests() { return QuestsManager::getI(); }
    static DbObject quest() { return db().first("quests"); }

    static void keepOnly(const std::vector<std::string_view>& names)
    {
        for (DbObject& other : db().fetch("quests")) {
            if (std::ranges::find(names, other.getDataValue("name")) == names.end())
                db().remove(other);
        }
    }

    static void startOnly(std::string_view name)
    {
        keepOnly({name});
        quest().saveValue("state", 0);
        quests().startNextQuest(0);
    }

    // Of a code such as "goto_l_45".
    static int targetFloor() { return std::stoi(quest().getDataValue("a2").substr(7)); }
    static std::string targetRoom() { return quest().getDataValue("a2")[5] == 'l' ? "left" : "right"; }
};

TEST_F(QuestEngineTest, AMessageNamesANearbyFloorInsideTheTower)
{
    // Four to eight floors down, or up where that would reach the lobby or the floor above it.
    const std::map<int, std::set<int>> reaches{{40, {32, 33, 34, 35, 36}}, {6, {10, 11, 12, 13, 14}},
        {7, {3, 12, 13, 14, 15}}, {100, {91, 92, 93, 94, 95}}, {-4, {5, 6, 7, 8, 9}}};
    for (const auto& [from, floors] : reaches) {
        hero().model().setFloorName(floorNameOf(from));
        std::set<int> named;
        // A hundred draws leave one of the five floors out about once in 10^9 runs.
        for (int i = 0; i < 100; ++i) {
            startOnly("quest_8");
            named.insert(targetFloor());
            EXPECT_THAT(quests().tempSms.body, HasSubstr(std::to_string(targetFloor())));
        }
        EXPECT_EQ(named, floors) << from;
    }
}

TEST_F(QuestEngineTest, AHuntPlacesItsMonsterAndPaysWhenThePhoneCloses)
{
    startOnly("quest_1");
    pilot.step();
    const auto enemies = room(targetFloor(), targetRoom()).child("enemies").children();
    ASSERT_EQ(enemies.size(), 1u);
    quests().heroComesToRoom(targetFloor(), targetRoom());
    EXPECT_EQ(quest().getDataValue("state"), "3");

    quests().enemyKilled(enemies[0]->require<BaseEnemy>());
    EXPECT_EQ(quest().getDataValue("state"), "finished");
    const Attributes before = hero().model().getSpecs().data();
    post(Notifications::CLOSE_QUEST_PHONE);
    const Attributes paid = hero().model().getSpecs().data();
    EXPECT_NE(paid, before);
    post(Notifications::CLOSE_QUEST_PHONE);
    EXPECT_EQ(hero().model().getSpecs().data(), paid);
}

TEST_F(QuestEngineTest, ASpecialQuestLeadsToItsObjectWhichPaysOnce)
{
    struct Trade final : QuestResult {
        std::string reward() const override { return "wood"; }
    };
    startOnly("special_change_man");
    EXPECT_EQ(targetFloor(), traderFloor);
    quests().interactiveObjectUsed("dead_man");
    EXPECT_EQ(quest().getDataValue("state"), "3");
    quests().interactiveObjectUsed("change_man");
    EXPECT_EQ(quest().getDataValue("state"), "finished");

    auto& window = Scenes::create("change_man").add<Trade>();
    post(Notifications::QUEST_COMPLETED, &window);
    post(Notifications::QUEST_COMPLETED, &window);
    EXPECT_EQ(db().require("character_inventory", "identity", "wood").getInt("count"), 1);

    quest().saveValue("name", "special_change_man");
    startOnly("special_change_man");
    EXPECT_EQ(quest().getDataValue("state"), "0");
}

TEST_F(QuestEngineTest, EveryHuntKeepsItsMonsterInARoomOfItsOwn)
{
    keepOnly({"quest_1", "quest_6"});
    // Each pair of draws has about one chance in ten to name the same room.
    for (int round = 0; round < 30 && !HasFailure(); ++round) {
        for (DbObject& hunt : db().fetch("quests")) {
            hunt.setDataValue("state", 0);
            hunt.saveValue("a2", "goto");
        }
        quests().startNextQuest(0);
        quests().startNextQuest(0);
        pilot.step();

        for (const DbObject& hunt : db().fetch("quests")) {
            const std::string code = hunt.getDataValue("a2");
            const std::string kind = hunt.getDataValue("a3");
            const int floor = std::stoi(code.substr(7));
            const std::string word = code[5] == 'l' ? "left" : "right";
            db().addEqualCriteria("floor_index", std::to_string(floor));
            db().addEqualCriteria("room", word);
            EXPECT_TRUE(db().getDataFromTable("room_objects", "name", kind)) << code << " " << kind;
            GameObject* monster = room(floor, word).child("enemies").find(kind);
            ASSERT_TRUE(monster) << code << " " << kind;
            quests().enemyKilled(monster->require<BaseEnemy>());
            EXPECT_EQ(db().require("quests", "name", hunt.getDataValue("name")).getDataValue("state"), "finished");
        }
    }
}

} // namespace
} // namespace vantor
