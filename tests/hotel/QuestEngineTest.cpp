#include "core/catalogs/GameItemsDataManager.h"
#include "core/events/NotificationCenter.h"
#include "core/saves/SavesManager.h"
#include "hotel/building/Places.h"
#include "hotel/enemies/BaseEnemy.h"
#include "hotel/quests/QuestResult.h"
#include "hotel/quests/QuestsManager.h"
#include "support/Dice.h"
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

/// Plays the only quest kept from its first message to its end, going wherever it sends the hero and killing what
/// it puts there. Returns what went wrong, if anything did.
std::string playThrough()
{
    for (int event = 0; event < 10; ++event) {
        const DbObject quest = db().first("quests");
        const std::string state = quest.getDataValue("state");
        if (state == "finished")
            break;
        const std::string code = quest.getDataValue("a" + state);
        if (code.starts_with("goto_")) {
            const std::string word = code[5] == 'l' ? "left" : "right";
            QuestsManager::getI().heroComesToRoom(std::stoi(code.substr(7)), word);
        } else {
            // A monster waits in the room that the step before sent him to.
            const std::string place = quest.getDataValue(fmt::format("a{}", std::stoi(state) - 1));
            const std::string word = place[5] == 'l' ? "left" : "right";
            GameObject& holder = Scenes::require("Level").child(floorNameOf(std::stoi(place.substr(7))));
            GameObject* monster = holder.child(roomNameOf(word)).child("enemies").find(code);
            if (!monster)
                return "no " + code + " in " + place;
            QuestsManager::getI().enemyKilled(monster->require<BaseEnemy>());
        }
    }
    return "";
}

/// Every quest runs through each of its messages to its end, pays exactly its experience once its last message has
/// been read, and only the dancing teacher's earns his achievement.
TEST_F(QuestEngineTest, EachQuestRunsThroughItsStepsAndPaysOnItsEnd)
{
    const struct {
        std::string_view name;
        int messages;
    } cases[] = {{"quest_1", 2}, {"quest_2", 3}, {"quest_3", 2}, {"quest_4", 2}, {"quest_5", 3}, {"quest_6", 2},
        {"quest_8", 2}, {"quest_7", 4}};
    const std::vector<DbObject> stored = db().fetch("quests");
    std::vector<std::string> shown;
    listen(Notifications::SHOW_QUEST_PHONE, &hero(), [&shown] { shown.push_back(quests().tempSms.body); });
    for (const auto& [name, messages] : cases) {
        SCOPED_TRACE(name);
        db().clearTable("quests");
        DbObject fresh("quests");
        for (const auto& [field, value] :
            std::ranges::find(stored, name, [](const DbObject& q) { return q.getDataValue("name"); })->data())
            fresh.setDataValue(field, value);
        db().insert(fresh);
        DbObject specs = hero().model().getSpecs();
        specs.setDataValue("level_num", 1);
        specs.setDataValue("experience_points", 0);
        specs.saveValue("experience_points_max", 1000);
        SavesManager::getI().difficultyLevelChanged("2");

        shown.clear();
        quest().saveValue("state", 0);
        quests().startNextQuest(0);
        EXPECT_EQ(playThrough(), "");
        EXPECT_EQ(shown.size(), static_cast<size_t>(messages)) << fmt::format("{}", fmt::join(shown, " | "));
        EXPECT_EQ(quest().getDataValue("state"), "finished");
        EXPECT_EQ(hero().model().getSpecs().getInt("experience_points"), 0);
        post(Notifications::CLOSE_QUEST_PHONE);
        EXPECT_EQ(hero().model().getSpecs().getInt("experience_points"), 100);
        EXPECT_EQ(db().require("achievements", "id", "achievement_38").getBool("is_unlocked"), name == "quest_7");
    }
}

/// The fallen man's pockets hold one of five things, each on its own draw; the note is one he has not read yet.
TEST_F(QuestEngineTest, TheDeadMansPocketHoldsTheThingOfItsDraw)
{
    db().clearTable("journal");
    const std::vector<std::string> notes = [] {
        std::vector<std::string> all;
        for (const DbObject& item : GameItemsDataManager::getI().getListOfDataWithParam("type", "storyline"))
            all.push_back(item.getDataValue("identity"));
        return all;
    }();
    for (const std::string& note : notes) {
        if (note != "NOTE_7") {
            DbObject read("journal");
            read.setDataValue("identity", note);
            db().insert(read);
        }
    }
    const std::array<std::string, 5> pockets{"chocolate", "door_locker_2_item", "NOTE_7", "knuckles", "coin"};
    for (int draw = 0; draw < 5; ++draw) {
        // Dice that pick another pocket over a range one off.
        quests().pocketDice.loaded
            = Random(seedWhere([draw](Random& dice) { return drawsAtEdge(dice, 0, 5, draw, Beyond::apart); }));
        EXPECT_EQ(quests().deadMansPocket(), pockets[static_cast<size_t>(draw)]) << draw;
    }
}

/// A message sends him to the side room of its draws, four to eight floors down; where another running quest holds
/// that room, to the other side, then a floor further, round to the nearest again; where all ten are held, to the
/// room drawn. A quest that has ended holds nothing.
TEST_F(QuestEngineTest, AMessageSendsHimToTheRoomDrawnOrTheNextThatNoOtherQuestHolds)
{
    const std::vector<std::string> allTen{"goto_l_36", "goto_r_36", "goto_l_35", "goto_r_35", "goto_l_34", "goto_r_34",
        "goto_l_33", "goto_r_33", "goto_l_32", "goto_r_32"};
    const struct {
        int distance;
        int side;
        std::vector<std::string> held;
        std::string sent;
        std::string heldState = "1"; ///< Of the other quests; a finished one holds nothing.
        std::optional<Beyond> sideEdge{}; ///< Where the side lands over a range one off.
    } cases[] = {
        {4, 49, {}, "goto_l_36", "1", Beyond::above},
        {4, 50, {}, "goto_r_36", "1", Beyond::below},
        {8, 0, {}, "goto_l_32"},
        {4, 0, {"goto_l_36"}, "goto_r_36"},
        {4, 99, {"goto_r_36", "goto_l_36"}, "goto_r_35"},
        {8, 0, {"goto_l_32", "goto_r_32"}, "goto_l_36"},
        {6, 0, allTen, "goto_l_34"},
        {4, 0, {"goto_l_36"}, "goto_l_36", "finished"},
    };
    hero().model().setFloorName(floorNameOf(40));
    keepOnly({"quest_8"});
    const DbObject wakeUp = quest();
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("drawn {} {}, {} held", c.distance, c.side, c.held.size()));
        db().clearTable("quests");
        DbObject fresh = wakeUp;
        db().insert(fresh);
        for (const std::string& room : c.held) {
            DbObject other("quests");
            other.setDataValue("name", "held_" + room);
            other.setDataValue("state", c.heldState);
            other.setDataValue("a1", room);
            db().insert(other);
        }
        quests().rnd = Random(seedWhere([&](Random& dice) {
            // The distance comes out otherwise over a range one off.
            return dice.next(1) == 0 && drawsAtEdge(dice, 4, 9, c.distance, Beyond::apart)
                && (c.sideEdge ? drawsAtEdge(dice, 0, 101, c.side, *c.sideEdge) : dice.next(101) == c.side);
        }));
        quests().startNextQuest(0);
        EXPECT_EQ(db().require("quests", "name", "quest_8").getDataValue("a2"), c.sent);
    }
}

/// Four to eight floors down while the room that that leaves is above the first two floors, and up otherwise; from
/// the home or the basement as from the nearest floor of the tower.
TEST_F(QuestEngineTest, AMessageSendsHimDownWhileThatStaysAboveTheFirstTwoFloorsAndUpOtherwise)
{
    const struct {
        int heroFloor;
        int distance;
        std::string sent;
    } cases[] = {
        {7, 4, "goto_l_3"},
        {6, 4, "goto_l_10"},
        {11, 8, "goto_l_3"},
        {10, 8, "goto_l_18"},
        {homeFloorNumber, 8, "goto_l_91"},
        {-3, 4, "goto_l_5"},
    };
    keepOnly({"quest_8"});
    const DbObject wakeUp = quest();
    for (const auto& [heroFloor, distance, sent] : cases) {
        SCOPED_TRACE(heroFloor);
        hero().model().setFloorName(floorNameOf(heroFloor));
        db().clearTable("quests");
        DbObject fresh = wakeUp;
        db().insert(fresh);
        quests().rnd = Random(seedWhere([distance = distance](Random& dice) {
            return dice.next(1) == 0 && dice.next(4, 9) == distance && dice.next(101) == 0;
        }));
        quests().startNextQuest(0);
        EXPECT_EQ(db().require("quests", "name", "quest_8").getDataValue("a2"), sent);
    }
}

/// A hunt's monster takes the place of any that stood in its room, in the tower and in the store, so that a Continue
/// finds the quest's alone there.
TEST_F(QuestEngineTest, AHuntsMonsterTakesThePlaceOfTheOneInItsRoomForGood)
{
    // Wherever the message sends him from home, a monster of another kind stands there first.
    for (int floor = 91; floor <= 95; ++floor) {
        for (const std::string side : {"left", "right"})
            putMonster(floor, side, "enemy_4").saveValue("state", EnemyState::live);
    }
    quitAndContinue();
    startOnly("quest_1");
    pilot.step();
    const auto monstersThere = [this] {
        std::vector<std::string> names;
        for (const GameObject* monster : room(targetFloor(), targetRoom()).child("enemies").children()) {
            if (!monster->isDoomed())
                names.push_back(monster->name());
        }
        return names;
    };
    EXPECT_THAT(monstersThere(), testing::ElementsAre("enemy_1"));
    db().addEqualCriteria("room", targetRoom());
    const auto stored = db().fetch("room_objects", "floor_index", std::to_string(targetFloor()));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].getDataValue("name"), "enemy_1");

    quitAndContinue();
    EXPECT_THAT(monstersThere(), testing::ElementsAre("enemy_1"));
}

} // namespace
} // namespace vantor
