#include "core/localization/LanguageManager.h"
#include "core/saves/SavesManager.h"
#include "core/services/PlayerNotices.h"
#include "hotel/generation/RandomEnemiesGenerator.h"
#include "hotel/generation/RoomRulesCheck.h"
#include "support/Dice.h"
#include "support/HouseTest.h"

#include <sys/stat.h>

#include <regex>
#include <set>

namespace vantor {

namespace {

using namespace testing;

/// Three candidates for every kind of room, one of them unique, with `inside` under the first.
std::string rulesWith(std::string_view inside, std::string_view shared = "")
{
    const std::string point = fmt::format(R"(<main_point x="10" y="1" can_empty="False">
        <var name="writing_desk" x="5" y="0" bg="bg7" is_unique="False" use_indpndnt="False">{}</var>
        <var name="tv" x="0" y="0" bg="any" is_unique="False" use_indpndnt="False"/>
        <var name="piano" x="0" y="0" bg="any" is_unique="True" use_indpndnt="False"/>
        </main_point>)",
        inside);
    return fmt::format(
        "<data><left>{0}</left><right>{0}</right><center>{0}</center><indpndnt>{1}</indpndnt></data>", point, shared);
}

std::string pointWith(std::string_view name)
{
    return fmt::format(
        R"(<point name="top" x="2.5" y="40" can_empty="False"><var name="{}" x="1" y="0" use_indpndnt="True"/></point>)",
        name);
}

class RoomRulesTest : public PilotTest {
protected:
    RoomRulesTest()
        : PilotTest("")
    {
    }

    void useRules(std::string_view rules)
    {
        ASSERT_FALSE(replaceFile(RandomRoomGenerator::editedRulesFile(), rules));
        pilot.restart();
    }

    GeneratedRoom leftRoom(const std::vector<std::string>& monsters = {})
    {
        return RandomRoomGenerator::getI().generateRoom(leftRoomMode, monsters, uniques, 50);
    }

    GeneratedRoom leftRoomAround(std::string_view mainObject, const std::vector<std::string>& monsters = {})
    {
        for (;;) {
            if (GeneratedRoom room = leftRoom(monsters); room.objects[0].name == mainObject)
                return room;
        }
    }

    std::vector<std::string> uniques;
};

TEST_F(RoomRulesTest, OffsetsAddUpThroughSharedSubtrees)
{
    useRules(rulesWith(pointWith("tea_set"), "<var name=\"tea_set\">" + pointWith("candelabra") + "</var>"));

    const GeneratedRoom room = leftRoomAround("writing_desk", {"enemy_1"});
    EXPECT_EQ(room.bg, "bg7");
    EXPECT_THAT(room.objects,
        ElementsAre(FieldsAre("writing_desk", "15", "1"), FieldsAre("tea_set", "18.5", "41"),
            FieldsAre("candelabra", "22", "81"), FieldsAre("enemy_1", "140", "0")));
    EXPECT_THAT(leftRoomAround("tv", {"enemy_1"}).objects, SizeIs(1)) << "a television keeps monsters out";
}

TEST_F(RoomRulesTest, MainObjectsAlternateAndAUniqueOneStandsOnce)
{
    useRules(rulesWith(""));
    std::vector<std::string> mainObjects;
    for (int i = 0; i < 300; ++i)
        mainObjects.push_back(leftRoom().objects[0].name);

    EXPECT_EQ(std::ranges::adjacent_find(mainObjects), mainObjects.end());
    EXPECT_THAT(mainObjects, Contains("piano").Times(1));
    EXPECT_THAT(uniques, ElementsAre("piano"));
}

TEST_F(RoomRulesTest, MainObjectsAlternateEvenWhenUsedUniquesCrowdTheDraws)
{
    // So many copies of a spent unique that most rooms draw nothing else in all their rolls.
    std::string candidates = R"(<var name="writing_desk" x="0" y="0" bg="any" is_unique="False" use_indpndnt="False"/>
        <var name="tv" x="0" y="0" bg="any" is_unique="False" use_indpndnt="False"/>)";
    for (int i = 0; i < 3000; ++i)
        candidates += R"(<var name="piano" x="0" y="0" bg="any" is_unique="True" use_indpndnt="False"/>)";
    uniques.push_back("piano");
    const std::string point = R"(<main_point x="10" y="1" can_empty="False">)" + candidates + "</main_point>";
    useRules(fmt::format("<data><left>{0}</left><right>{0}</right><center>{0}</center><indpndnt/></data>", point));

    std::vector<std::string> mainObjects;
    for (int i = 0; i < 20; ++i)
        mainObjects.push_back(leftRoom().objects[0].name);
    EXPECT_THAT(mainObjects, Each(AnyOf("writing_desk", "tv")));
    EXPECT_EQ(std::ranges::adjacent_find(mainObjects), mainObjects.end());
}

TEST_F(RoomRulesTest, FaultyRulesAreSetAsideForTheGamesOwnAndNamedToThePlayer)
{
    const std::string common = R"(<var name="sofa" x="0" y="0" bg="any" is_unique="False" use_indpndnt="False"/>)";
    const std::string crate = R"(<var name="crate" x="0" y="0" use_indpndnt="True"/>)";
    const auto nestedCrates = [&crate](int levels) {
        std::string nested;
        for (int level = 0; level < levels; ++level)
            nested
                += R"(<var name="crate" x="0" y="0" use_indpndnt="False"><point name="top" x="0" y="1" can_empty="False">)";
        nested += crate;
        for (int level = 0; level < levels; ++level)
            nested += "</point></var>";
        return R"(<point name="p" x="0" y="0" can_empty="False">)" + nested + "</point>";
    };
    std::string crowd;
    for (size_t point = 0; point <= RoomRulesCheck::mostObjectsInRoom; ++point)
        crowd += pointWith("crate");
    const std::pair<std::string, std::string> cases[] = {
        {"", "No document element"},
        {"<data><left>", "at byte"},
        {rulesWith("").substr(0, 400), "at byte"},
        {"<data/>", "no main point"},
        {rulesWith(R"(<point name="p" x="0" y="0" can_empty="False"/>)"), "no candidate"},
        {rulesWith(R"(<point name="p" x="0" y="0"/>)"), "can_empty"},
        {rulesWith(R"(<point name="p" x="0" y="zero" can_empty="True"/>)"), "not a number"},
        {rulesWith(R"(<point name="p" x="3e38" y="0" can_empty="True"/>)"), "not a number"},
        {rulesWith(R"(<point name="p" x="0" y="0" can_empty="True"><box/></point>)"), "not a var"},
        {rulesWith(
             R"(<point name="p" x="0" y="0" can_empty="True"><var name="pianola" x="0" y="0" use_indpndnt="False"/></point>)"),
            "no thing"},
        {rulesWith(pointWith("crate"), "<var name=\"crate\">" + pointWith("crate") + "</var>"), "holds itself"},
        {rulesWith(pointWith("crate"),
             "<var name=\"crate\">" + pointWith("safe") + "</var><var name=\"safe\">" + pointWith("crate") + "</var>"),
            "holds itself"},
        // Too many side by side, or one on top of another, however deep the file.
        {rulesWith(crowd), "more than 200"},
        {rulesWith(nestedCrates(RoomRulesCheck::mostObjectsInRoom)), "more than 200"},
        {rulesWith(nestedCrates(50'000)), "more than 200"},
        {std::regex_replace(rulesWith(""), std::regex("bg7"), "bg27"), "no known background"},
        // What the editor saves with its red warning: a room that could only repeat its one common thing.
        {fmt::format(
             "<data><left><main_point x=\"0\" y=\"0\" can_empty=\"False\">{}</main_point></left></data>", common),
            "two candidates"},
    };
    for (const auto& [rules, fault] : cases) {
        useRules(rules);
        EXPECT_GT(leftRoom().objects.size(), 0u) << fault;
        EXPECT_THAT(pilot.takeProblems(),
            ElementsAre(AllOf(HasSubstr(RandomRoomGenerator::editedRulesFile().string()), HasSubstr(fault))));
        EXPECT_THAT(PlayerNotices::get().next(),
            AllOf(HasSubstr(localize("room_rules_set_aside")), HasSubstr("random_editor_data.xml"), HasSubstr(fault)));
    }
}

/// A room furnished to exactly the most that it may hold is built whole, and one thing more sets the rules aside.
TEST_F(RoomRulesTest, ARoomMayHoldExactlyTheMostThingsAndNotOneMore)
{
    for (const size_t things : {RoomRulesCheck::mostObjectsInRoom, RoomRulesCheck::mostObjectsInRoom + 1}) {
        SCOPED_TRACE(things);
        std::string crowd;
        for (size_t point = 1; point < things; ++point) // Beside the writing desk that holds them.
            crowd += pointWith("crate");
        useRules(rulesWith(crowd));
        if (things == RoomRulesCheck::mostObjectsInRoom) {
            EXPECT_EQ(leftRoomAround("writing_desk").objects.size(), things);
            EXPECT_THAT(pilot.takeProblems(), IsEmpty());
        } else {
            leftRoom();
            EXPECT_THAT(pilot.takeProblems(), ElementsAre(HasSubstr("more than 200")));
        }
    }
}

TEST_F(RoomRulesTest, RulesThatCannotBeReadAreToldOfAsTheGarbledAre)
{
    const Path file = RandomRoomGenerator::editedRulesFile();
    const std::vector<std::pair<std::function<void()>, std::string>> plants{
        {[&] { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }, "not a file"},
        {[&] { std::filesystem::create_directory(file); }, "a folder"},
    };
    for (const auto& [plant, fault] : plants) {
        std::filesystem::create_directories(file.parent_path());
        plant();
        pilot.restart();
        EXPECT_GT(leftRoom().objects.size(), 0u) << fault;
        EXPECT_THAT(pilot.takeProblems(), ElementsAre(AllOf(HasSubstr(file.string()), HasSubstr(fault))));
        EXPECT_THAT(PlayerNotices::get().next(),
            AllOf(HasSubstr(localize("room_rules_set_aside")), HasSubstr(file.string()), HasSubstr(fault)));
        std::filesystem::remove_all(file);
    }
}

TEST_F(RoomRulesTest, MonsterChancesFollowAChangeOfDifficulty)
{
    const auto countMonsters = [](std::string_view difficulty) {
        db().first("settings").saveValue("difficulty", difficulty);
        SavesManager::getI().difficultyLevelChanged(difficulty);
        size_t count = 0;
        for (int i = 0; i < 40'000; ++i)
            count += RandomEnemiesGenerator::getI().getEnemiesForRoom(50, leftRoomMode).size();
        return static_cast<double>(count);
    };
    const double onEasy = countMonsters("1");
    EXPECT_GT(countMonsters("4"), onEasy * 1.08);
}

TEST_F(RoomRulesTest, AMonsterComesUpToItsChanceWhichGrowsInEachRoomWithoutOneAndMoreInAHall)
{
    // Level 2 takes the table as it is: 6 chances, and 4 more after each room without a monster; a hall adds 20.
    // Level 4 takes 1.08 times each.
    const struct {
        std::string_view level;
        int floor;
        int mode;
        int roll;
        bool hasMonster;
    } rooms[] = {
        {"2", 50, leftRoomMode, 6, true},
        {"2", 50, leftRoomMode, 7, false},
        {"2", 50, rightRoomMode, 10, true},
        {"2", 50, leftRoomMode, 7, false},
        {"2", 50, leftRoomMode, 11, false},
        {"2", 50, leftRoomMode, 14, true},
        {"2", 50, centerRoomMode, 26, true},
        {"2", 50, centerRoomMode, 27, false},
        {"2", 50, centerRoomMode, 30, true},
        {"4", 50, leftRoomMode, 6, true},
        {"4", 50, leftRoomMode, 7, false},
        {"4", 50, centerRoomMode, 32, true}, // 6.48 + 4.32 + 21.6
        {"4", 50, centerRoomMode, 28, true},
        {"4", 50, centerRoomMode, 29, false},
        {"4", topFloorNumber, centerRoomMode, 0, false},
    };
    for (const auto& room : rooms) {
        SCOPED_TRACE(fmt::format("room {}", &room - rooms));
        SavesManager::getI().difficultyLevelChanged(room.level);
        RandomEnemiesGenerator::getI().rnd = Random(seedWhere([&](Random& dice) {
            return drawsAtEdge(dice, 0, 101, room.roll, room.hasMonster ? Beyond::above : Beyond::below);
        }));
        EXPECT_EQ(RandomEnemiesGenerator::getI().getEnemiesForRoom(room.floor, room.mode).size(), room.hasMonster);
    }
}

TEST_F(RoomRulesTest, ATowerIsWrittenAFloorToAFrameAndCountsOnlyWhenWhole)
{
    useRules(rulesWith(""));
    RandomDataGenerator& generator = RandomDataGenerator::instance();
    std::vector<int> reported;
    generator.onFloorGenerated_evnt.add(&generator, [&](int index) { reported.push_back(index); });
    generator.onAllGenerated_evnt.add(&generator, [&] { reported.push_back(-1); });

    generator.generateData(topFloorNumber);
    EXPECT_THAT(reported, ElementsAre(0));
    pilot.step(97);
    EXPECT_FALSE(RandomDataGenerator::isTowerStored());
    pilot.step();
    EXPECT_TRUE(RandomDataGenerator::isTowerStored());
    EXPECT_EQ(reported.back(), 98);
    pilot.step(5);
    EXPECT_THAT(reported, AllOf(SizeIs(100), Contains(-1).Times(1)));
}

class TowerTest : public WithParamInterface<int>, public HouseTest {
protected:
    TowerTest()
        : HouseTest(GetParam())
    {
    }

    static std::vector<DbObject> objectsIn(int floor, std::string_view room)
    {
        db().addEqualCriteria("room", room);
        return db().fetch("room_objects", "floor_index", std::to_string(floor));
    }
};

TEST_P(TowerTest, ShieldsDecideWhichFloorsHavePower)
{
    const auto floors = db().fetch("floors");
    ASSERT_THAT(floors, SizeIs(100));
    bool hasPower = true;
    for (int number = topFloorNumber; number >= groundFloorNumber; --number) {
        if (number % 5 == 0) {
            const auto hall = objectsIn(number, "center");
            ASSERT_THAT(hall, SizeIs(1));
            EXPECT_EQ(hall[0].getDataValue("name"), "electricity_shield");
            hasPower = hall[0].getDataValue("state") == "used";
        }
        EXPECT_EQ(floors[100 - number].getDataValue("name"), floorNameOf(number));
        EXPECT_EQ(floors[100 - number].getBool("shield_enabled"), hasPower) << number;
    }
    EXPECT_FALSE(floorRecord(topFloorNumber).getBool("lift_enabled"));
    EXPECT_FALSE(floorRecord(groundFloorNumber).getBool("lift_enabled"));
}

TEST_P(TowerTest, EverythingStandsWhereItMayAndTheTowerBuilds)
{
    std::set<std::string> roomsWithMonster;
    for (const DbObject& object : db().fetch("room_objects")) {
        const std::string name = object.getDataValue("name");
        const std::string room = object.getDataValue("room");
        const int floor = object.getInt("floor_index");
        SCOPED_TRACE(fmt::format("{} in {} of {}", name, room, floor));

        EXPECT_GT(floor, groundFloorNumber);
        if (name.starts_with("door_locker")) {
            EXPECT_TRUE(room == "center" && floor != topFloorNumber);
        } else if (const auto kind = db().getDataFromTable("enemies", "name", name)) {
            EXPECT_NE(floor, topFloorNumber);
            EXPECT_TRUE(room != "center" || kind->getBool("can_be_in_center"));
            EXPECT_TRUE(roomsWithMonster.insert(room + std::to_string(floor)).second);
        }
    }
    EXPECT_THAT(roomsWithMonster.size(), AllOf(Gt(35u), Lt(95u)));

    loadHouse();
    EXPECT_TRUE(hero().pathfinder->findPath(&room(groundFloorNumber)));
}

TEST_P(TowerTest, NothingThatCanBeUsedIsCoveredByItsNeighbours)
{
    db().first("character").saveValue("hunge_factor", 0);
    for (DbObject& object : db().fetch("room_objects")) {
        if (object.getDataValue("name").starts_with("enemy_"))
            db().remove(object);
    }
    loadHouse();

    for (int floor = topFloorNumber; floor > groundFloorNumber; --floor) {
        for (const std::string_view word : roomWords) {
            hero().pathfinder->teleport(room(floor, word).child("waypoint"));
            pilot.step(3);
            for (const GameObject* item : room(floor, word).child("items").children())
                EXPECT_TRUE(!item->isActive() || pilot.reach(*item)) << item->path();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, TowerTest, Range(1, 9));

} // namespace

} // namespace vantor

namespace vantor {
namespace {

TEST_F(RoomRulesTest, ALiftBreaksOnADrawBelowHalfAndAShieldOnAnyButTheHighest)
{
    // Floors 99 to 96 draw for their lift only; floor 95 for its shield first.
    const struct {
        int liftRoll;
        int shieldRoll;
        bool hasLift;
        bool hasPower;
    } towers[] = {{49, 99, false, false}, {50, 100, true, true}};
    useRules(rulesWith(""));
    for (const auto& tower : towers) {
        SCOPED_TRACE(tower.liftRoll);
        if (GameObject* last = Scenes::at("RandomDataGenerator")) {
            last->destroy();
            pilot.step();
        }
        db().clearTable("floors");
        db().clearTable("room_objects");
        RandomDataGenerator& generator = RandomDataGenerator::instance();
        generator.rnd = Random(seedWhere([&](Random& dice) {
            // Each roll lands on the other side of its edge over a range one off; the highest roll is the edge of a
            // shield's.
            dice.next(101);
            if (!drawsAtEdge(dice, 0, 101, tower.liftRoll, tower.hasLift ? Beyond::below : Beyond::above))
                return false;
            dice.next(101);
            dice.next(101);
            const bool isShieldRolled = tower.hasPower ? drawsAtEdge(dice, 0, 101, tower.shieldRoll, Beyond::below)
                                                       : dice.next(101) == tower.shieldRoll;
            return isShieldRolled && dice.next(101) >= 50;
        }));
        generator.generateData(5);
        pilot.step(6);
        ASSERT_THAT(db().fetch("floors"), SizeIs(5));
        const auto floor = [](int number) { return db().require("floors", "name", floorNameOf(number)); };
        EXPECT_FALSE(floor(topFloorNumber).getBool("lift_enabled"));
        EXPECT_EQ(floor(98).getBool("lift_enabled"), tower.hasLift);
        EXPECT_TRUE(floor(95).getBool("lift_enabled"));
        EXPECT_EQ(db().require("room_objects", "name", "electricity_shield").getDataValue("state"),
            tower.hasPower ? "used" : "not_used");
        EXPECT_EQ(floor(95).getBool("shield_enabled"), tower.hasPower);
        EXPECT_TRUE(floor(96).getBool("shield_enabled"));
    }
}

constexpr int highestPhone = 14;

/// Rooms that may stay bare, so that a room whose first draw leaves it so draws only for what comes after.
class RoomExtrasTest : public RoomRulesTest {
protected:
    struct Draw {
        int bound;
        int value; ///< Or below it, where `below` says so.
        bool below = false;
        /// Where the same dice land over a range one off, for the draw that a case sits on the edge of.
        std::optional<Beyond> edge{};
    };

    void SetUp() override
    {
        std::string rules = rulesWith("");
        for (size_t at = 0; (at = rules.find("can_empty=\"False\"", at)) != std::string::npos;)
            rules.replace(at, 17, "can_empty=\"True\" ");
        useRules(rules);
    }

    /// The names that a bare room of that kind receives, from dice that draw as given after leaving it bare.
    std::vector<std::string> bareRoom(
        int mode, int floor, const std::vector<Draw>& draws, const std::vector<std::string>& monsters = {})
    {
        RandomRoomGenerator& generator = RandomRoomGenerator::getI();
        generator.rnd = Random(seedWhere([&](Random& dice) {
            // Leaving the room bare is the top of its draw.
            return drawsAtEdge(dice, 0, 4, 3, Beyond::apart) && std::ranges::all_of(draws, [&](const Draw& draw) {
                if (draw.edge)
                    return drawsAtEdge(dice, 0, draw.bound, draw.value, *draw.edge);
                const int value = dice.next(draw.bound);
                return draw.below ? value < draw.value : value == draw.value;
            });
        }));
        std::vector<std::string> names;
        for (const auto& object : generator.generateRoom(mode, monsters, uniques, floor).objects)
            names.push_back(object.name);
        return names;
    }
};

TEST_F(RoomExtrasTest, ABirdALockAndAPhoneEachComeBelowTheirChanceWhereTheyMay)
{
    // A bird comes to a side room on the right on one draw in 51, a lock to a hall below the top on 14 in 101, and a
    // phone to any room on 15 in 101; none to a monster's room.
    const int locked = 14;
    const Draw noPhone{101, highestPhone + 1};
    const struct {
        int mode;
        int floor;
        std::vector<Draw> draws;
        std::vector<std::string> monsters;
        std::vector<std::string> found;
    } rooms[] = {
        {rightRoomMode, 50, {{51, 0, false, Beyond::apart}, noPhone}, {}, {"bird"}},
        {rightRoomMode, 50, {{51, 1}, noPhone}, {}, {}},
        {leftRoomMode, 50, {{101, highestPhone + 1, false, Beyond::below}}, {}, {}},
        {rightRoomMode, 50, {}, {"enemy_1"}, {"enemy_1"}},
        {centerRoomMode, 50, {{101, locked - 1, false, Beyond::above}, {101, 49}, noPhone}, {}, {"door_locker_2_left"}},
        {centerRoomMode, 50, {{101, locked - 1}, {101, 50, false, Beyond::below}, noPhone}, {},
            {"door_locker_2_right"}},
        {centerRoomMode, 50, {{101, locked, false, Beyond::below}, noPhone}, {}, {}},
        {centerRoomMode, 50, {{101, 0}, {101, 0}}, {"enemy_1"}, {"enemy_1", "door_locker_2_left"}},
        {centerRoomMode, topFloorNumber, {{101, highestPhone, false, Beyond::above}}, {}, {"qh_phone"}},
    };
    for (const auto& room : rooms) {
        SCOPED_TRACE(fmt::format("room {}", &room - rooms));
        EXPECT_EQ(bareRoom(room.mode, room.floor, room.draws, room.monsters), room.found);
    }
}

TEST_F(RoomExtrasTest, TheFirstFiveRoomsWithoutAMonsterAndTheSixtyAfterEachPhoneHaveNone)
{
    for (const int rooms : {5, 60}) {
        for (int room = 1; room <= rooms; ++room) {
            // Monsters' rooms count for nothing; the luckiest draw brings no phone.
            ASSERT_THAT(bareRoom(leftRoomMode, 50, {}, {"enemy_1"}), ElementsAre("enemy_1"));
            ASSERT_THAT(bareRoom(leftRoomMode, 50, {{101, 0}}), IsEmpty()) << room << " of " << rooms;
        }
        EXPECT_THAT(bareRoom(leftRoomMode, 50, {{101, highestPhone}}), ElementsAre("qh_phone")) << rooms;
    }
}

TEST_F(RoomRulesTest, RulesAreAcceptedUpToEachOfTheirBoundsAndSetAsideJustBeyond)
{
    const std::string longName(45, 'w');
    const auto emptyPointAt = [](std::string_view x) {
        return rulesWith(fmt::format(R"(<point name="p" x="{}" y="0" can_empty="True"/>)", x));
    };
    // A room that may stay bare needs no second common thing to alternate with.
    const auto oneCommon = [](std::string_view canEmpty) {
        const std::string point = fmt::format(R"(<main_point x="0" y="0" can_empty="{}">
            <var name="sofa" x="0" y="0" bg="bg26" is_unique="False" use_indpndnt="False"/>
            <var name="piano" x="0" y="0" bg="bg1" is_unique="True" use_indpndnt="False"/></main_point>)",
            canEmpty);
        return fmt::format("<data><left>{0}</left><right>{0}</right><center>{0}</center></data>", point);
    };
    const std::pair<std::string, std::string> cases[] = {
        {emptyPointAt("100000"), ""},
        {emptyPointAt("-100000"), ""},
        {emptyPointAt("100001"), "beyond any room"},
        {emptyPointAt("-100001"), "beyond any room"},
        {std::regex_replace(rulesWith(""), std::regex("bg7"), "bg26"), ""},
        {std::regex_replace(rulesWith(""), std::regex("bg7"), "bg0"), "no known background"},
        {std::regex_replace(rulesWith(""), std::regex("name=\"tv\""), "name=\"" + longName + "\""),
            "\"" + longName.substr(0, 40) + "\" of \"left\""},
        {oneCommon("True"), ""},
        {oneCommon("False"), "two candidates"},
    };
    for (const auto& [rules, fault] : cases) {
        SCOPED_TRACE(fault);
        useRules(rules);
        leftRoom();
        if (fault.empty())
            EXPECT_THAT(pilot.takeProblems(), IsEmpty());
        else
            EXPECT_THAT(pilot.takeProblems(), ElementsAre(HasSubstr(fault)));
        PlayerNotices::get().next();
    }
}

// A unique thing may come on the 21st main roll of the tower and then on every 11th: the rolls before are drawn again.
// Each candidate is told by its place; each room is of another kind, since no kind holds the same thing twice running.
TEST_F(RoomRulesTest, AUniqueThingComesOnlyOnTheRollsSetAsideForUniques)
{
    constexpr int count = 200; // The first two are not unique, as sound rules have them.
    std::string candidates;
    for (int i = 0; i < count; ++i) {
        candidates += fmt::format(R"(<var name="{}" x="{}" y="0" bg="bg1" is_unique="{}" use_indpndnt="False"/>)",
            i < 2 ? (i == 0 ? "tv" : "writing_desk") : "piano", i, i < 2 ? "False" : "True");
    }
    const std::string point = R"(<main_point x="10" y="1" can_empty="False">)" + candidates + "</main_point>";
    useRules(fmt::format("<data><left>{0}</left><right>{0}</right><center>{0}</center><indpndnt/></data>", point));

    // Dice that draw only unique things for long enough, and a different one on each of the rolls about the turn.
    constexpr int longestWait = 21;
    const std::uint64_t seed = seedWhere([](Random& dice) {
        int last = -1;
        for (int roll = 0; roll <= longestWait; ++roll) {
            const int draw = dice.next(count);
            if (draw < 2 || draw == last)
                return false;
            last = draw;
        }
        return true;
    });
    std::vector<int> draws;
    for (Random dice(seed); draws.size() <= longestWait;)
        draws.push_back(dice.next(count));

    RandomRoomGenerator& generator = RandomRoomGenerator::getI();
    for (const auto& [mode, rolls] :
        {std::pair{leftRoomMode, longestWait}, {rightRoomMode, 11}, {centerRoomMode, 11}}) {
        SCOPED_TRACE(rolls);
        uniques.clear();
        generator.rnd = Random(seed);
        EXPECT_THAT(generator.generateRoom(mode, {}, uniques, 50).objects.at(0),
            FieldsAre("piano", std::to_string(10 + draws[rolls - 1]), "1"));
    }
}

/// A side room whose main thing takes any background draws each of the 26, from the first to the last, and none else.
TEST_F(RoomRulesTest, AnyBackgroundIsOneOfTheTwentySixFromTheFirstToTheLast)
{
    useRules(rulesWith(""));
    std::set<std::string> drawn;
    for (int room = 0; room < 3000; ++room) {
        const GeneratedRoom generated = leftRoom();
        if (generated.objects[0].name != "writing_desk")
            drawn.insert(generated.bg);
    }
    std::set<std::string> all;
    for (int background = 1; background <= 26; ++background)
        all.insert(fmt::format("bg{}", background));
    EXPECT_EQ(drawn, all);
}

/// Among spent unique things a room's main thing is drawn up to a thousand times, and then the first sound one in the
/// rules is taken: a draw that finds one on the thousandth roll stands, and one that would find it a roll later is
/// never made.
TEST_F(RoomRulesTest, AMainThingIsDrawnAThousandTimesBeforeTheFirstSoundOneIsTaken)
{
    constexpr int spent = 3000;
    std::string candidates = R"(<var name="writing_desk" x="0" y="0" bg="bg1" is_unique="False" use_indpndnt="False"/>
        <var name="tv" x="0" y="0" bg="bg1" is_unique="False" use_indpndnt="False"/>)";
    for (int i = 0; i < spent; ++i)
        candidates += R"(<var name="piano" x="0" y="0" bg="bg1" is_unique="True" use_indpndnt="False"/>)";
    const std::string point = R"(<main_point x="10" y="1" can_empty="False">)" + candidates + "</main_point>";
    useRules(fmt::format("<data><left>{0}</left><right>{0}</right><center>{0}</center><indpndnt/></data>", point));

    constexpr int count = spent + 2;
    constexpr int mostRolls = 1000;
    // Each in a room of its own kind, since no kind holds the same thing twice running.
    for (const auto& [mode, tvRoll, wanted] :
        {std::tuple{leftRoomMode, mostRolls, "tv"}, {rightRoomMode, mostRolls + 1, "writing_desk"}}) {
        SCOPED_TRACE(tvRoll);
        RandomRoomGenerator& generator = RandomRoomGenerator::getI();
        generator.rnd = Random(seedWhere([&](Random& dice) {
            for (int roll = 1; roll < tvRoll; ++roll) {
                if (dice.next(count) < 2)
                    return false;
            }
            return dice.next(count) == 1;
        }));
        uniques = {"piano"};
        EXPECT_EQ(generator.generateRoom(mode, {}, uniques, 50).objects.at(0).name, wanted);
    }
}

/// A side room's background is drawn again while it is the one that the last such room had.
TEST_F(RoomRulesTest, AnyBackgroundIsDrawnAgainWhileItIsTheLastOne)
{
    useRules(fmt::format("<data><left>{0}</left><right>{0}</right><center>{0}</center><indpndnt/></data>",
        R"(<main_point x="10" y="1" can_empty="False">
            <var name="tv" x="0" y="0" bg="any" is_unique="False" use_indpndnt="False"/>
            <var name="sofa" x="0" y="0" bg="any" is_unique="False" use_indpndnt="False"/></main_point>)"));
    RandomRoomGenerator& generator = RandomRoomGenerator::getI();
    int again = 0;
    generator.rnd = Random(seedWhere([&](Random& dice) {
        const bool isTv = dice.next(2) == 0;
        const int first = dice.next(1, 27);
        const bool isSofa = isTv && dice.next(2) == 1;
        again = isSofa && dice.next(1, 27) == first ? dice.next(1, 27) : first;
        return again != first;
    }));
    EXPECT_EQ(generator.generateRoom(leftRoomMode, {}, uniques, 50).objects.at(0).name, "tv");
    const std::string last = generator.generateRoom(leftRoomMode, {}, uniques, 50).bg;
    EXPECT_EQ(last, fmt::format("bg{}", again));
}

/// Shared lists that each hold the next several times over are measured once each: a small file of them is checked at
/// once, where measuring each use again would take longer than anyone waits, and its verdict is that of any file.
TEST_F(RoomRulesTest, SharedListsUsedManyTimesOverAreMeasuredOnceEach)
{
    const std::vector<std::string> names{"crate", "safe", "wardrobe", "suitcase", "dresser", "radiator", "chair",
        "barrel", "dustbin", "palm", "armchair", "sideboard", "mop_bucket", "laundry_hamper", "steamer_trunk",
        "filing_cabinet"};
    // Each list but the last holds eight uses of the next: 8^15 walks down, 16 things up.
    const auto chain = [&names](std::string_view last) {
        std::string shared;
        for (size_t list = 0; list + 1 < names.size(); ++list) {
            std::string uses;
            for (int use = 0; use < 8; ++use)
                uses += fmt::format(R"(<var name="{}" x="0" y="1" use_indpndnt="True"/>)", names[list + 1]);
            shared += fmt::format(R"(<var name="{}"><point name="top" x="0" y="1" can_empty="False">{}</point></var>)",
                names[list], uses);
        }
        return shared + fmt::format(R"(<var name="{}">{}</var>)", names.back(), last);
    };
    std::string crowd;
    for (size_t thing = names.size() + 1; thing < RoomRulesCheck::mostObjectsInRoom; ++thing)
        crowd
            += R"(<point name="p" x="0" y="0" can_empty="False"><var name="tv" x="0" y="0" use_indpndnt="False"/></point>)";
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        // Up to exactly the most that a room may hold, with the writing desk, then one more.
        {crowd, ""},
        {crowd + pointWith("tv"), "more than 200"},
        {pointWith(names.front()), "holds itself"},
    };
    for (const auto& [last, fault] : cases) {
        SCOPED_TRACE(fault);
        useRules(rulesWith(pointWith(names.front()), chain(last)));
        if (fault.empty()) {
            EXPECT_THAT(pilot.takeProblems(), IsEmpty());
            EXPECT_EQ(leftRoomAround("writing_desk").objects.size(),
                last.empty() ? names.size() + 1 : RoomRulesCheck::mostObjectsInRoom);
        } else {
            leftRoom();
            EXPECT_THAT(pilot.takeProblems(), ElementsAre(HasSubstr(fault)));
            PlayerNotices::get().next();
        }
    }
}

} // namespace
} // namespace vantor
