#include "core/events/NotificationCenter.h"
#include "core/localization/LanguageManager.h"
#include "core/saves/SettingsManager.h"
#include "engine/input/BoxCollider.h"
#include "hotel/building/AreaClick.h"
#include "hotel/building/AreaObjects.h"
#include "hotel/effects/BaseSkeletonAnimation.h"
#include "hotel/enemies/EnemyFive.h"
#include "hotel/fight/FightingManager.h"
#include "hotel/hero/WeaponChoice.h"
#include "hotel/progression/Perks.h"
#include "support/HouseTest.h"

namespace vantor {
namespace {

using testing::ElementsAre;

constexpr int lowFloor = 40; // Swallowers give birth here, and runners run.
const std::string runner = "enemy_5";

struct HandSlots : Object, WeaponChoice {};

class FightTest : public HouseTest {
protected:
    using HouseTest::HouseTest;

    /// With a hero who will outlast anything, in that floor's hall.
    void start(int floor)
    {
        placeHero(floor);
        DbObject character = db().first("character");
        character.setDataValue("max_health", 100'000);
        character.saveValue("health", 100'000);
        loadHouse();
    }

    /// Starts one click away from a room with these monsters.
    void stage(int floor, const std::string& word, const std::vector<std::string>& kinds)
    {
        emptyTower();
        for (const std::string& kind : kinds)
            putMonster(floor, word, kind).saveValue("state", EnemyState::live);
        start(word == "center" ? floor + 1 : floor);
    }

    void enter(int floor, const std::string& word, const std::vector<std::string>& kinds)
    {
        stage(floor, word, kinds);
        walkTo(floor, word);
    }

    static BaseEnemy& monster(int floor, std::string_view word, const std::string& kind)
    {
        return room(floor, word).child<BaseEnemy>("enemies/" + kind);
    }

    static std::vector<Ref<BaseEnemy>> opponents()
    {
        AreaObjects* area = AreaObjects::getAreaByName(hero().model().roomName(), hero().model().floorName());
        return area && area->countEnemies() ? area->enemies : std::vector<Ref<BaseEnemy>>();
    }

    static std::vector<std::string> storedMonsters()
    {
        std::vector<std::string> monsters;
        for (const DbObject& record : db().fetch("room_objects"))
            monsters.push_back(record.getDataValue("name") + " " + record.getDataValue("state"));
        return monsters;
    }

    std::vector<GameObject*> panels() const { return pilot.object("UI/enemies").children(); }
    bool isChoosingZone() const { return pilot.isShown("Modal/attack_zones"); }

    /// He may move, and is ready to strike if there is anybody to strike.
    bool isAtEase() const
    {
        const Character& he = hero();
        if (he.isInExchange() || he.isRunningAway() || he.pathfinder->isMoving || he.isLockedForMoving)
            return false;
        if (panels().size() != opponents().size())
            return false;
        return opponents().empty() ? !he.isNearEnemy && !he.fightingManager->fightingIsBegin : he.isReadyForAttack;
    }

    void settle()
    {
        if (pilot.stepUntil([this] { return isAtEase(); }))
            return;
        const Character& he = hero();
        throw GameError(fmt::format("Hung in {} playing {}: exchange {}, locked {}, near {}, ready {}, {} of {} panels",
            heroPlace(), he.animationGraphix->animationName(), he.isInExchange(), he.isLockedForMoving, he.isNearEnemy,
            he.isReadyForAttack, panels().size(), opponents().size()));
    }

    void clickIfReachable(const GameObject* object)
    {
        if (object && pilot.reach(*object))
            pilot.click(*object);
    }

    std::vector<GameObject*> zoneButtons() const
    {
        const auto layouts = pilot.object("Modal/attack_zones/zones_container").children();
        return (*std::ranges::find_if(layouts, &GameObject::isActive))->child("zones").children();
    }

    /// Strikes the monster of that panel. A newborn takes some seconds to accept a click.
    void strike(size_t panel = 0)
    {
        const bool hasOpened = pilot.stepUntil(
            [&] {
                if (panel < panels().size())
                    clickIfReachable(panels()[panel]->find("avatar"));
                return isChoosingZone();
            },
            5);
        if (!hasOpened)
            throw GameError("The monster cannot be attacked");
        pilot.click(*zoneButtons().back());
    }

    void fightToTheEnd(bool fromTheBack = false)
    {
        settle();
        for (int blows = 0; !opponents().empty(); ++blows) {
            ASSERT_LT(blows, 400);
            strike(fromTheBack ? panels().size() - 1 : 0);
            settle();
        }
    }

    /// One exchange that nobody dies or runs from.
    void skirmish()
    {
        settle();
        for (BaseEnemy* enemy : opponents()) {
            enemy->health = enemy->baseHealth = 1000;
            if (auto* coward = dynamic_cast<EnemyFive*>(enemy))
                coward->goAwayChance = 0;
        }
        if (!hero().fightingManager->fightingIsBegin)
            strike();
        settle();
    }

    /// Fights the runner of that room until it has taken to its heels.
    EnemyFive& scareOffRunner(int floor, const std::string& word)
    {
        stage(floor, word, {runner});
        auto& coward = dynamic_cast<EnemyFive&>(monster(floor, word, runner));
        coward.goAwayChance = 101;
        coward.health = 1000;
        walkTo(floor, word);
        const auto hasFled = [&] { return coward.floorNum != floor; };
        while (pilot.stepUntil([&] { return hasFled() || isAtEase(); }) && !hasFled())
            strike();
        coward.goAwayChance = 0;
        coward.health = 10;
        return coward;
    }
};

class EachKind : public FightTest, public testing::WithParamInterface<int> {
protected:
    EachKind()
        : FightTest(GetParam())
    {
    }

    const std::string kind = fmt::format("enemy_{}", GetParam());
};

TEST_P(EachKind, IsFoughtToItsEndAndSearchedOnce)
{
    enter(20, "left", {kind});
    fightToTheEnd();
    pilot.wait(3);
    const DbObject specs = hero().model().getSpecs();
    EXPECT_TRUE(specs.getInt("experience_points") > 0 || specs.getInt("level_num") > 1);
    EXPECT_EQ(hero().animationGraphix->animationName(), "idle");

    quitAndContinue();
    pilot.wait(4);
    GameObject& corpse = *room(20, "left").child("enemies").children().back();
    pilot.click(corpse);
    EXPECT_THAT(storedMonsters(), testing::Each(testing::ContainsRegex(" dead(_2)?$")));
    EXPECT_FALSE(pilot.reach(corpse));
}

TEST_P(EachKind, IsFledFromAndMetAgain)
{
    enter(lowFloor, "right", {kind});
    skirmish();
    clickRoom(lowFloor);
    EXPECT_TRUE(hero().isRunningAway());
    settle();
    EXPECT_EQ(heroPlace(), "floor_40/room_center");

    monster(lowFloor, "right", kind).health = 1;
    walkTo(lowFloor, "right");
    fightToTheEnd();
    EXPECT_TRUE(monster(lowFloor, "right", kind).isDead);
}

TEST_P(EachKind, FightsBesideARunnerWhicheverDiesFirst)
{
    // Floor 20 keeps the runner from running, and on floor 60 a swallower is barren.
    for (const auto& [floor, isRunnerFirst] : {std::pair{20, false}, {20, true}, {lowFloor, false}, {60, false}}) {
        SCOPED_TRACE(floor);
        pilot.restart();
        enter(floor, "right", {kind, runner});
        fightToTheEnd(isRunnerFirst);
        for (const GameObject* child : room(floor, "right").child("enemies").children())
            EXPECT_TRUE(child->require<BaseEnemy>().isDead) << child->name();
    }
}

INSTANTIATE_TEST_SUITE_P(Fight, EachKind, testing::Range(1, 9));

TEST_F(FightTest, AMonsterInTheHallBarsTheWayDownUntilItDies)
{
    enter(70, "center", {"enemy_1"});
    settle();
    walkTo(69);
    EXPECT_EQ(heroPlace(), "floor_70/room_center");
    pilot.click(monster(70, "center", "enemy_1").object());
    ASSERT_TRUE(isChoosingZone());
    pilot.click(*zoneButtons().front());
    fightToTheEnd();
    walkTo(69);
    EXPECT_EQ(heroPlace(), "floor_69/room_center");
}

TEST_F(FightTest, ASwallowerGivesBirthWhateverIsClickedWhileItDies)
{
    enter(49, "left", {"enemy_2"});
    BaseEnemy& swallower = monster(49, "left", "enemy_2");
    swallower.health = 0.1f;
    settle();
    while (!swallower.isDead) {
        strike();
        pilot.stepUntil([&] { return swallower.isDead || isAtEase(); });
    }
    ASSERT_TRUE(pilot.stepUntil([this] {
        clickIfReachable(&room(49));
        return !opponents().empty();
    }));

    const GameObject& newborn = opponents().front()->object();
    EXPECT_EQ(newborn.localPosition.x, swallower.object().localPosition.x + 30);
    pilot.wait(0.5f);
    EXPECT_EQ(newborn.child<BaseSkeletonAnimation>("main").animationName(), "appearance");
    EXPECT_THAT(storedMonsters(), ElementsAre("enemy_2 dead_2", "enemy_3 live"));
    fightToTheEnd();
    EXPECT_EQ(heroPlace(), "floor_49/room_left");
}

TEST_F(FightTest, ASwallowerRestsEveryOtherTurnAndIsBarrenFromFloor50Up)
{
    DbObject specs = db().first("character_specs");
    specs.setDataValue("speed_factor", 0);
    specs.saveValue("dexterity_factor", -1);
    SettingsManager::getI().setPassivePerk(Perks::noRetreat); // Nor does it strike first.
    enter(50, "left", {"enemy_2"});
    std::string rhythm;
    for (int turn = 0; turn < 6; ++turn) {
        const float health = hero().model().health();
        settle();
        strike();
        settle();
        rhythm += hero().model().health() < health ? 'x' : '.';
    }
    EXPECT_EQ(rhythm, "xx.x.x");

    clickRoom(50);
    EXPECT_FALSE(hero().isRunningAway());
    fightToTheEnd();
    EXPECT_THAT(storedMonsters(), ElementsAre("enemy_2 dead_not_used"));
}

TEST_F(FightTest, APoisonerDiesOfItsPoisonedBlow)
{
    db().first("character_specs").saveValue("dexterity_factor", -1);
    enter(60, "left", {"enemy_6"});
    skirmish();
    fightToTheEnd();
    EXPECT_TRUE(hero().model().isPoison());
    EXPECT_THAT(storedMonsters(), ElementsAre("enemy_6 dead_not_used_2"));
}

TEST_F(FightTest, TheEighthKindOffersOtherZonesOnceItIsDownToHalf)
{
    enter(60, "left", {"enemy_8"});
    BaseEnemy& enemy = monster(60, "left", "enemy_8");
    for (settle(); enemy.health > enemy.baseHealth / 2; settle()) {
        EXPECT_EQ(enemy.zoneName, "enemy_8_1");
        strike();
    }
    EXPECT_EQ(enemy.zoneName, "enemy_8_2");
    EXPECT_THAT(enemy.zonesDamageMods, ElementsAre(1.5f, 0.7f));
    EXPECT_EQ(enemy.object().child<BaseSkeletonAnimation>("main").animationName(), "wounded_idle");
}

TEST_F(FightTest, ARunnerIsStoredThreeFloorsDownAndCanBeKilledThere)
{
    EnemyFive& coward = scareOffRunner(lowFloor, "left");
    const DbObject record = db().first("room_objects");
    EXPECT_EQ(record.getInt("floor_index"), 37);
    EXPECT_EQ(record.getDataValue("room"), "center");
    EXPECT_EQ(record.getInt("x"), 228);
    settle();
    for (int floor = lowFloor; floor >= 37; --floor)
        walkTo(floor);
    fightToTheEnd();
    EXPECT_TRUE(coward.isDead);
    EXPECT_EQ(heroPlace(), "floor_37/room_center");
}

TEST_F(FightTest, ARunnerThatFleesTakesOnlyItsOwnPanel)
{
    enter(lowFloor, "left", {"enemy_1", runner});
    settle();
    auto& coward = dynamic_cast<EnemyFive&>(monster(lowFloor, "left", runner));
    coward.goAwayChance = 101;
    coward.health = monster(lowFloor, "left", "enemy_1").health = 1000;
    size_t fewestPanels = panels().size();
    pilot.afterFrame = [&] { fewestPanels = std::min(fewestPanels, panels().size()); };
    while (coward.floorNum == lowFloor) {
        strike();
        ASSERT_TRUE(pilot.stepUntil([&] { return coward.floorNum != lowFloor || isAtEase(); }));
    }
    settle();
    pilot.afterFrame = {};
    EXPECT_EQ(fewestPanels, 1u) << "the monster that stays keeps its panel all along";
    ASSERT_EQ(panels().size(), 1u);
    EXPECT_EQ(pilot.text(panels()[0]->path() + "/name"), localize("enemy_name: enemy_1"));
}

TEST_F(FightTest, AMonsterStandingOverACorpseTakesTheClick)
{
    emptyTower();
    putMonster(lowFloor, "right", runner).saveValue("state", EnemyState::live);
    putMonster(lowFloor, "right", "enemy_1").saveValue("state", EnemyState::corpse); // Later, so drawn in front.
    start(lowFloor);
    walkTo(lowFloor, "right");
    settle();
    const Rect corpse = monster(lowFloor, "right", "enemy_1").object().require<BoxCollider>().worldBounds();
    const Rect living = monster(lowFloor, "right", runner).object().require<BoxCollider>().worldBounds();
    ASSERT_FALSE(corpse.intersection(living).isEmpty()) << "they stand on one spot";
    pilot.move(corpse.intersection(living).center());
    pilot.press();
    pilot.release();
    pilot.step(2);
    EXPECT_TRUE(isChoosingZone());
}

TEST_F(FightTest, ARunnerArrivesAtOnceWhenOutOfViewOvertakenOrSaved)
{
    const std::function<void()> interruptions[] = {
        [] { hero().pathfinder->teleport(room(80).child("waypoint")); },
        [] { hero().pathfinder->teleport(room(37).child("waypoint")); },
        [this] { quitAndContinue(); },
    };
    for (const auto& interrupt : interruptions) {
        pilot.restart();
        scareOffRunner(lowFloor, "left");
        pilot.wait(1);
        ASSERT_NE(monster(37, "center", runner).object().localPosition.y, 0);
        interrupt();
        pilot.step(3);
        EXPECT_EQ(monster(37, "center", runner).object().localPosition, (Vec3{228, 0, 0}));
    }
}

TEST_F(FightTest, AFatalBlowEndsTheGame)
{
    db().first("character_specs").saveValue("dexterity_factor", -1);
    enter(60, "left", {"enemy_4", runner});
    skirmish();
    hero().model().setHealth(1);
    clickRoom(60);
    pilot.waitForScene("Death");
}

TEST_F(FightTest, RunningTowardsALockedDoorLeavesHimReadyToFightOn)
{
    enter(60, "left", {"enemy_1"});
    skirmish();
    room(60, "right").require<AreaClick>().changeLocked(true, "KEY_PHRASE");
    clickRoom(60, "right");
    ASSERT_TRUE(hero().isRunningAway());
    settle();
    EXPECT_EQ(heroPlace(), "floor_60/room_left");
    EXPECT_TRUE(hero().animationGraphix->isFlippedX);
    strike();
    EXPECT_TRUE(hero().isInExchange());
}

TEST_F(FightTest, MonstersDoNotStrikeFirstThroughAWindow)
{
    enter(60, "left", {"enemy_1"});
    const auto strikesFirst = [] {
        for (int arrival = 0; arrival < 100; ++arrival)
            hero().fightingManager->checkEnemiesAttackFirst();
        return hero().isInExchange();
    };
    settle();
    post(Notifications::SHOW_SYSTEM_MENU);
    EXPECT_FALSE(strikesFirst());
    post(Notifications::HIDE_SYSTEM_MENU);
    EXPECT_TRUE(strikesFirst());
}

class RandomClicks : public EachKind {
protected:
    void clickAnything()
    {
        if (isChoosingZone()) {
            auto buttons = zoneButtons();
            buttons.push_back(&pilot.object("attack_zones/close_btn"));
            clickIfReachable(rnd.pick(buttons));
            return;
        }
        const int choice = rnd.next(10);
        const auto faces = panels();
        if (choice < 2) {
            const int floor = floorNumberOf(hero().model().floorName()) + rnd.next(-1, 2);
            clickIfReachable(&room(floor, rnd.pick(roomWords)));
        } else if (choice < 4) {
            slots.currentWeaponName = rnd.pick(weapons);
            post(Notifications::WEAPON_CHANCHED_BY_CHANGER, &slots);
        } else if (!faces.empty()) {
            clickIfReachable(rnd.pick(faces)->find("avatar"));
        }
    }

    static constexpr std::array weapons{"hands", "knife", "cleaver", "fire_axe", "revolver"};
    HandSlots slots;
    Random rnd{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(RandomClicks, NeverHangAFight)
{
    const int middle = GetParam() % 3 == 0 ? 60 : lowFloor;
    emptyTower();
    for (int floor = middle - 6; floor <= middle + 6; ++floor) {
        for (const std::string_view word : roomWords) {
            if ((floor == middle && word == "center") || rnd.next(word == "center" ? 2 : 5) == 0)
                continue;
            putMonster(floor, std::string(word), fmt::format("enemy_{}", "12245678"[rnd.next(8)]));
            if (rnd.next(2) == 0)
                putMonster(floor, std::string(word), runner);
        }
    }
    start(middle);

    for (int bout = 0; bout < 12; ++bout) {
        for (int click = rnd.next(120); click > 0; --click) {
            clickAnything();
            pilot.step(rnd.next(20));
        }
        if (isChoosingZone())
            pilot.click("attack_zones/close_btn");
        settle();
        pilot.wait(1); // A corpse may yet give birth.
        settle();
        if (!opponents().empty())
            strike();
    }
}

INSTANTIATE_TEST_SUITE_P(Fight, RandomClicks, testing::Range(1, 25));

} // namespace
} // namespace vantor
