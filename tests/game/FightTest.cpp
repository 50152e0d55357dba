#include "core/Numbers.h"
#include "core/catalogs/EnemiesManager.h"
#include "core/catalogs/RandomGenerationAssistant.h"
#include "core/events/NotificationCenter.h"
#include "core/localization/LanguageManager.h"
#include "core/saves/SettingsManager.h"
#include "core/services/AchievementsManager.h"
#include "core/services/AnaliticsManager.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/BoxCollider.h"
#include "engine/text/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/UiItem.h"
#include "hotel/building/AreaClick.h"
#include "hotel/building/AreaObjects.h"
#include "hotel/building/Lift.h"
#include "hotel/effects/BaseSkeletonAnimation.h"
#include "hotel/enemies/EnemyAnimsAssistant.h"
#include "hotel/enemies/EnemyFive.h"
#include "hotel/fight/FightingManager.h"
#include "hotel/hero/Perks.h"
#include "hotel/hero/WeaponChoice.h"
#include "hotel/progression/PerksManager.h"
#include "support/Dice.h"
#include "support/HouseTest.h"
#include "support/Kinds.h"
#include "support/Layout.h"

#include <set>

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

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
        outlastAnyFight();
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

    size_t panelOf(const std::string& kind) const
    {
        const auto faces = panels();
        const auto found = std::ranges::find_if(faces, [&](const GameObject* face) {
            return pilot.text(face->path() + "/name") == localize("enemy_name: " + kind);
        });
        return static_cast<size_t>(found - faces.begin());
    }
    static bool isUnlocked(int achievement)
    {
        return db().require("achievements", "id", fmt::format("achievement_{}", achievement)).getBool("is_unlocked");
    }

    bool isChoosingZone() const { return pilot.isShown("Modal/attack_zones"); }

    /// He may move, and is ready to strike if there is anybody to strike.
    bool isAtEase() const
    {
        const Character& he = hero();
        if (he.isInExchange() || he.isRunningAway() || he.pathfinder->isMoving || he.isLockedForMoving())
            return false;
        if (panels().size() != opponents().size())
            return false;
        return opponents().empty() ? !he.isNearEnemy && !he.fightingManager->fightingIsBegin() : he.isReadyForAttack;
    }

    void settle()
    {
        if (pilot.stepUntil([this] { return isAtEase(); }))
            return;
        const Character& he = hero();
        throw GameError(fmt::format("Hung in {} playing {}: exchange {}, locked {}, near {}, "
                                    "ready {}, {} of {} panels",
            heroPlace(), he.animationGraphix->animationName(), he.isInExchange(), he.isLockedForMoving(),
            he.isNearEnemy, he.isReadyForAttack, panels().size(), opponents().size()));
    }

    void clickIfReachable(const GameObject* object)
    {
        if (object && pilot.reach(*object))
            pilot.click(*object);
    }

    std::vector<GameObject*> zoneButtons() const
    {
        const auto layouts = pilot.object("Modal/attack_zones/zones_container").children();
        const auto shown = std::ranges::find_if(layouts, &GameObject::isActive);
        if (shown == layouts.end())
            throw GameError("The attack window shows no zones");
        return (*shown)->child("zones").children();
    }

    /// Strikes the monster of that panel, in the last of its zones. A newborn
    /// takes some seconds to accept a click.
    void strike(size_t panel = 0) { strikeAt(std::nullopt, panel); }

    void strikeAt(std::optional<size_t> zone, size_t panel = 0)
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
        const auto buttons = zoneButtons();
        pilot.click(*(zone ? buttons.at(*zone) : buttons.back()));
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

    /// Monsters that neither die nor run for a long while.
    void toughen()
    {
        settle();
        for (BaseEnemy* enemy : opponents()) {
            enemy->health = enemy->baseHealth = 1000;
            if (auto* coward = dynamic_cast<EnemyFive*>(enemy))
                coward->goAwayChance = 0;
        }
    }

    /// One exchange that nobody dies or runs from.
    void skirmish()
    {
        toughen();
        if (!hero().fightingManager->fightingIsBegin())
            strike();
        settle();
    }

    /// Skills as the bag shows them, each at its face value.
    static void setSkills(int accuracy, int strength, int speed, int dexterity)
    {
        DbObject specs = db().first("character_specs");
        for (const auto& [skill, value] :
            {std::pair{"accuracy", accuracy}, {"strength", strength}, {"speed", speed}, {"dexterity", dexterity}}) {
            // A save holds no skill below 0, so a chance below 0 is a factor below 0.
            specs.setDataValue(skill, std::abs(value));
            specs.setDataValue(fmt::format("{}_factor", skill), value < 0 ? -1 : 1);
        }
        specs.save();
    }

    /// The fight rolls these dice next; the copy returned rolls the same.
    static Random loadDice(std::uint64_t seed)
    {
        hero().fightingManager->rnd = Random(seed);
        return Random(seed);
    }

    /// A seed whose first roll of Next(100) is that.
    static std::uint64_t seedRolling(int roll)
    {
        std::uint64_t seed = 1;
        while (Random(seed).next(100) != roll)
            ++seed;
        return seed;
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

class EachKind : public FightTest, public testing::WithParamInterface<std::string> {
protected:
    EachKind()
        : FightTest(seedOf(GetParam()))
    {
    }

    static std::uint64_t seedOf(const std::string& kind)
    {
        const auto kinds = monsterKinds();
        return static_cast<std::uint64_t>(std::ranges::find(kinds, kind) - kinds.begin()) + 1;
    }

    const std::string kind = GetParam();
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
    EXPECT_TRUE(monster(lowFloor, "right", kind).isDead());
}

TEST_P(EachKind, FightsBesideARunnerWhicheverDiesFirst)
{
    // Floor 20 keeps the runner from running, and on floor 60 a swallower is
    // barren.
    for (const auto& [floor, isRunnerFirst] : {std::pair{20, false}, {20, true}, {lowFloor, false}, {60, false}}) {
        SCOPED_TRACE(floor);
        pilot.restart();
        enter(floor, "right", {kind, runner});
        fightToTheEnd(isRunnerFirst);
        for (const GameObject* child : room(floor, "right").child("enemies").children())
            EXPECT_TRUE(child->require<BaseEnemy>().isDead()) << child->name();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fight, EachKind, testing::ValuesIn(monsterKinds()), [](const auto& test) { return test.param; });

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

/// The room's things sleep while any monster of it lives: each death but the last leaves them asleep, the doors that
/// its hall bars barred and the fight on; the last wakes them, and opens the doors.
TEST_F(FightTest, OnlyTheLastDeathInARoomWakesItsThingsAndOpensItsDoors)
{
    const struct {
        int floor;
        std::string word;
        std::vector<std::string> killed; ///< In this order; a swallower's newborn comes after it.
    } cases[] = {
        {70, "center", {"enemy_1", "enemy_4"}},
        {70, "center", {"enemy_4", "enemy_1"}},
        {lowFloor, "left", {"enemy_2", "enemy_3"}},
        // Barren so high up, it dies as the others do.
        {70, "left", {"enemy_2"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("{} {}", test.word, fmt::join(test.killed, " then ")));
        pilot.restart();
        SettingsManager::getI().setMarkers(true);
        emptyTower();
        putObject(test.floor, test.word, "nightstand", 60);
        for (const std::string& kind : test.killed) {
            if (kind != "enemy_3")
                putMonster(test.floor, test.word, kind).saveValue("state", EnemyState::live);
        }
        start(test.word == "center" ? test.floor + 1 : test.floor);
        walkTo(test.floor, test.word);
        GameObject& nightstand = room(test.floor, test.word).child("items/nightstand");
        const auto isBarred = [&] { return room(test.floor, "left").require<AreaClick>().isLockedByEnemy; };

        for (size_t death = 0; death < test.killed.size(); ++death) {
            const std::string& kind = test.killed[death];
            SCOPED_TRACE(kind);
            ASSERT_TRUE(pilot.stepUntil([&] { return room(test.floor, test.word).find("enemies/" + kind); }, 5));
            toughen();
            monster(test.floor, test.word, kind).health = 0.1f;
            while (!monster(test.floor, test.word, kind).isDead()) {
                strike(panelOf(kind));
                settle();
            }
            pilot.wait(2);
            const bool isLast = death + 1 == test.killed.size();
            EXPECT_EQ(pilot.isShown(nightstand.path() + "/action_icon"), isLast);
            pilot.click(nightstand);
            EXPECT_EQ(
                db().require("room_objects", "name", "nightstand").getDataValue("state"), isLast ? "used" : "not_used");
            EXPECT_EQ(hero().fightingManager->fightingIsBegin(), !isLast);
            if (test.word == "center") {
                EXPECT_EQ(isBarred(), !isLast);
            }
        }
    }
}

TEST_F(FightTest, ASwallowerGivesBirthWhateverIsClickedWhileItDies)
{
    enter(49, "left", {"enemy_2"});
    BaseEnemy& swallower = monster(49, "left", "enemy_2");
    swallower.health = 0.1f;
    settle();
    while (!swallower.isDead()) {
        strike();
        pilot.stepUntil([&] { return swallower.isDead() || isAtEase(); });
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

/// The newborn of a swallower joins the fight before the blow that killed its mother is over: he never puts his knife
/// away nor draws it again, and holds it ready through the newborn's coming out and after.
TEST_F(FightTest, HeHoldsHisWeaponReadyThroughASwallowersBirth)
{
    DbObject character = db().first("character");
    character.setDataValue("current_weapon", "knife");
    character.saveValue("fighting_item_1", "knife");
    giveItem("knife");
    enter(49, "left", {"enemy_2"});
    BaseEnemy& swallower = monster(49, "left", "enemy_2");
    swallower.health = 0.1f;
    settle();
    const SkeletonAnimation& figure = hero().animationGraphix->getSkeletonAnimation();
    std::vector<std::string> seen;
    pilot.afterFrame = [&] {
        std::string look = figure.animationName() + " " + Path(figure.attachment("weapon")).filename().string();
        if (seen.empty() || seen.back() != look)
            seen.push_back(std::move(look));
    };
    strike();
    ASSERT_TRUE(
        pilot.stepUntil([this] { return !opponents().empty() && opponents().front()->enemyType == "enemy_3"; }));
    const auto& newborn = opponents().front()->object().child<BaseSkeletonAnimation>("main");
    ASSERT_TRUE(pilot.stepUntil([&] { return newborn.animationName() == "idle"; }, 10));
    pilot.wait(1);
    pilot.afterFrame = {};
    EXPECT_THAT(seen, ElementsAre("cold_small_idle knife", "cold_small_hit knife", "cold_small_idle knife"));
    EXPECT_TRUE(hero().isReadyForAttack);
    EXPECT_EQ(hero().model().currentWeapon(), "knife");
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

TEST_F(FightTest, APoisonerDiesOfItsPoisonedBlowWhichPoisonsOnlyIfItLands)
{
    // No blow lands on a hero whose dodge is 100, and every blow on one whose
    // dodge is below 0.
    for (const auto& [dodge, isPoisoned] : {std::pair{-1, true}, {100, false}}) {
        SCOPED_TRACE(dodge);
        pilot.restart();
        db().first("character").saveValue("is_poison", false);
        setSkills(0, 0, 0, dodge);
        enter(60, "left", {"enemy_6"});
        skirmish();
        fightToTheEnd();
        EXPECT_EQ(hero().model().isPoison(), isPoisoned);
        EXPECT_THAT(storedMonsters(), ElementsAre("enemy_6 dead_not_used_2"));
    }
}

TEST_F(FightTest, AMonstersHealthIsItsKindsTimesTheDifficulty)
{
    const auto kinds = monsterKinds();
    for (const std::string level : {"1", "4"}) {
        SCOPED_TRACE(level);
        pilot.restart();
        emptyTower();
        for (size_t i = 0; i < kinds.size(); ++i)
            putMonster(20 + static_cast<int>(i), "left", kinds[i]).saveValue("state", EnemyState::live);
        SavesManager::getI().difficultyLevelChanged(level);
        start(24);
        const float factor = RandomGenerationAssistant::getI().number("difficulty_" + level);
        for (size_t i = 0; i < kinds.size(); ++i) {
            const BaseEnemy& enemy = monster(20 + static_cast<int>(i), "left", kinds[i]);
            // Rounded half to even, as the default rounding of the machine does.
            const float expected
                = std::nearbyint(EnemiesManager::getI().require(kinds[i]).getFloat("base_health") * factor);
            EXPECT_EQ(enemy.baseHealth, expected) << kinds[i];
            EXPECT_EQ(enemy.health, expected) << kinds[i];
        }
    }
}

TEST_F(FightTest, EachMonstersPanelShowsItsHealthAsItFalls)
{
    enter(20, "left", {"enemy_1", runner});
    settle();
    const auto shows = [this](size_t at) {
        const BaseEnemy& enemy = *opponents().at(at);
        const GameObject& bar = panels().at(at)->child("health_info").child("bar");
        EXPECT_EQ(bar.child("text").require<Label>().text,
            fmt::format("{} / {}", floatText(enemy.health), floatText(enemy.baseHealth)))
            << enemy.enemyType;
        EXPECT_FLOAT_EQ(bar.require<ProgressBar>().value(), enemy.health / enemy.baseHealth) << enemy.enemyType;
        EXPECT_EQ(panels().at(at)->find("avatar")->require<Sprite>().spriteName(), "avatar_" + enemy.enemyType);
    };
    ASSERT_EQ(panels().size(), 2u);
    EXPECT_TRUE(layout::keepApart(*panels().at(0), *panels().at(1)));
    EXPECT_LT(layout::drawnTree(*panels().at(1)).max.y, layout::drawnTree(*panels().at(0)).center().y)
        << "the second panel stands under the first";
    shows(0);
    shows(1);
    const float before = opponents().at(0)->health;
    for (int blows = 0; opponents().size() == 2 && opponents().at(0)->health == before; ++blows) {
        ASSERT_LT(blows, 40);
        strike();
        settle();
    }
    shows(0);
    if (opponents().size() > 1)
        shows(1);
}

/// Kills count toward the achievements of the weapon in hand and of the fight, whatever dice the fight rolls.
TEST_F(FightTest, EachKillCountsTowardTheAchievementsOfItsWeaponAndItsFight)
{
    struct Fight {
        std::string_view weapon;
        std::vector<std::string> monsters;
        int mopKillsBefore;
        int mopKillsAfter;
        std::vector<int> earned; ///< So far: the platform remembers.
    };
    const std::vector<Fight> fights = {
        {"knife", {"enemy_1"}, 9, 0, {}},
        {"mop", {"enemy_1", "enemy_3"}, 8, 10, {17, 22}},
        {"hands", {"enemy_1"}, 0, 0, {1, 17, 22}},
    };
    for (const Fight& fight : fights) {
        SCOPED_TRACE(fight.weapon);
        pilot.restart();
        AchievementsManager::getI().authenticate();
        DbObject character = db().first("character");
        character.setDataValue("current_weapon", fight.weapon);
        character.saveValue("fighting_item_1", fight.weapon);
        if (fight.weapon != bareHands)
            giveItem(fight.weapon);
        db().require("achievement_vars", "name", "mop_count").saveValue("value", fight.mopKillsBefore);
        enter(20, "left", fight.monsters);
        fightToTheEnd();

        EXPECT_EQ(db().require("achievement_vars", "name", "mop_count").getInt("value"), fight.mopKillsAfter);
        for (const int achievement : {1, 17, 22})
            EXPECT_EQ(isUnlocked(achievement), std::ranges::count(fight.earned, achievement) > 0) << achievement;
    }
}

/// A newborn killed by the first blow of the fight that lands earns its achievement; a miss before it takes nothing
/// from that, a blow that landed does, and so does another kind.
TEST_F(FightTest, ANewbornKilledByTheFirstBlowThatLandsEarnsItsAchievement)
{
    const struct {
        std::string kind;
        std::vector<bool> blowsBefore; ///< Whether each lands.
        bool isEarned;
    } fights[] = {
        {"enemy_1", {}, false},
        {"enemy_3", {true}, false},
        {"enemy_3", {false}, true},
        {"enemy_3", {}, true},
    };
    for (const auto& fight : fights) {
        SCOPED_TRACE(fmt::format("{} after {} blows", fight.kind, fight.blowsBefore.size()));
        pilot.restart();
        AchievementsManager::getI().authenticate();
        enter(20, "left", {fight.kind});
        toughen();
        BaseEnemy& enemy = monster(20, "left", fight.kind);
        for (const bool lands : fight.blowsBefore) {
            setSkills(lands ? 100 : -100, 0, 0, 0);
            loadDice(seedRolling(0));
            const float health = enemy.health;
            strike();
            settle();
            ASSERT_EQ(enemy.health < health, lands);
        }
        setSkills(100, 0, 0, 0);
        loadDice(seedRolling(0));
        enemy.health = 1;
        strike();
        settle();
        ASSERT_TRUE(opponents().empty());
        EXPECT_EQ(isUnlocked(10), fight.isEarned);
    }
}

/// A critical blow that comes to 60 or more earns its achievement. Knuckles in a hand of strength 69 strike from 39.5
/// to 42.5, and half as hard again when the blow is critical.
TEST_F(FightTest, ACriticalBlowOfSixtyAndNotLessEarnsItsAchievement)
{
    AchievementsManager::getI().authenticate();
    setSkills(100, 69, 0, 0);
    DbObject character = db().first("character");
    character.setDataValue("current_weapon", "knuckles");
    character.saveValue("fighting_item_1", "knuckles");
    giveItem("knuckles");
    enter(20, "left", {"enemy_1"});
    toughen();
    const BaseEnemy& enemy = monster(20, "left", "enemy_1");
    for (const auto& [hundredths, isEarned] : {std::pair{3999, false}, {4000, true}}) {
        SCOPED_TRACE(hundredths);
        loadDice(seedWhere([&hundredths](Random& dice) {
            return dice.next(100) == 0 && dice.next(3950, 4250) == hundredths && dice.next(100) < 69;
        }));
        const float health = enemy.health;
        strike();
        settle();
        ASSERT_LT(enemy.health, health);
        EXPECT_EQ(isUnlocked(34), isEarned);
    }
}

/// The counterweight kills at one blow whatever the dice: a fight won with it at 5 health is no narrow escape, at 4.9
/// it is.
TEST_F(FightTest, TheCounterweightAndANarrowEscapeEarnTheirAchievements)
{
    SettingsManager::getI().setActivePerk(Perks::sureKill);
    for (const float health : {5.f, 4.9f}) {
        SCOPED_TRACE(health);
        pilot.restart();
        AchievementsManager::getI().authenticate();
        enter(20, "left", {"enemy_1"});
        settle();
        hero().model().setHealth(health);
        PerksManager::getI().setStateForCurrentActivePerk(Perks::prepared);
        strike();
        settle();
        ASSERT_TRUE(opponents().empty());
        EXPECT_TRUE(isUnlocked(42));
        EXPECT_EQ(isUnlocked(16), health < 5);
    }
}

TEST_F(FightTest, TheThirdDodgeInARowEarnsItsAchievement)
{
    AchievementsManager::getI().authenticate();
    setSkills(0, 0, 0, 100); // No blow lands.
    enter(20, "left", {"enemy_1"});
    toughen();
    for (int dodges = 1; dodges <= 3; ++dodges) {
        const float health = hero().model().health();
        strike();
        settle();
        ASSERT_EQ(hero().model().health(), health);
        EXPECT_EQ(isUnlocked(29), dodges == 3) << dodges;
    }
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
    ASSERT_TRUE(pilot.stepUntil([&] { return coward.object().localPosition == Vec3{228, 0, 0}; }, 10));
    pilot.wait(0.5f);
    const auto isStill
        = [&] { return coward.object().child<BaseSkeletonAnimation>("main").getSkeletonAnimation().timeScale == 0; };
    EXPECT_TRUE(isStill()) << "asleep where it lands, with nobody there";
    for (int floor = lowFloor; floor >= 37; --floor)
        walkTo(floor);
    EXPECT_FALSE(isStill());
    settle();
    EXPECT_TRUE(pilot.reach(coward.object())) << "a click on it starts the fight there";
    fightToTheEnd();
    EXPECT_TRUE(coward.isDead());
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
    preferences().setString("analytics_api_key", "key");
    AnaliticsManager::Initialize();
    db().first("character_specs").saveValue("dexterity_factor", -1);
    enter(60, "left", {"enemy_4", runner});
    skirmish();
    hero().model().setHealth(1);
    clickRoom(60);
    pilot.waitForScene("Death");
    pilot.restart();
    EXPECT_THAT(readFile(folder.path() / "analytics.log").value_or(""),
        HasSubstr(R"(player_death {"floor":60,"enemy_id":"enemy_4"})"))
        << "the death is put down to the monster whose blow it was";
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

TEST_F(FightTest, MonstersStrikeFirstOnAnArrivalInFiveButNotThroughAWindow)
{
    for (const auto& [roll, strikes] : {std::pair{0, true}, {19, true}, {20, false}, {79, false}}) {
        SCOPED_TRACE(roll);
        pilot.restart();
        stage(60, "left", {"enemy_1"});
        loadDice(seedRolling(roll));
        walkTo(60, "left");
        EXPECT_EQ(hero().fightingManager->fightingIsBegin(), strikes);
    }

    settle();
    post(Notifications::SHOW_SYSTEM_MENU);
    loadDice(seedRolling(0));
    hero().fightingManager->checkEnemiesAttackFirst();
    EXPECT_FALSE(hero().isInExchange());
    post(Notifications::HIDE_SYSTEM_MENU);
    // The bag is no window in the way: it is put away for the blow.
    post(Notifications::SHOW_INVENTORY);
    ASSERT_TRUE(pilot.isShown("Inventory"));
    loadDice(seedRolling(0));
    hero().fightingManager->checkEnemiesAttackFirst();
    EXPECT_TRUE(hero().isInExchange());
    EXPECT_FALSE(pilot.isShown("Inventory"));
}

/// The perk's button asks whether a monster is near by the room that he is stored in, which is still the one that he
/// fled until he reaches the next; the monster left behind must not strike first at his arrival, from a room that
/// sleeps.
TEST_F(FightTest, AMonsterFledFromNeverStrikesFirstWhereHeArrives)
{
    SettingsManager::getI().setActivePerk(Perks::teleport);
    PerksManager::getI().setStateForCurrentActivePerk(Perks::ready);
    enter(60, "left", {"enemy_1"});
    skirmish();
    clickRoom(60);
    ASSERT_TRUE(pilot.stepUntil([] { return hero().pathfinder->isMoving && !hero().isRunningAway(); }));
    pilot.click(pilot.object("UI/corner/active"));
    loadDice(seedRolling(0));
    settle();
    EXPECT_EQ(heroPlace(), "floor_60/room_center");
    EXPECT_FALSE(hero().fightingManager->fightingIsBegin());
    EXPECT_EQ(PerksManager::getI().getStateOfCurrentActivePerk(), Perks::ready); // No teleport from beside a monster.
}

TEST_F(FightTest, ABlowTakesTheChosenZoneTheHerosStrengthAndHisRoom)
{
    const struct {
        std::string word;
        std::string_view perk;
        size_t zone;
        int strength;
        int speed;
        float roomFactor;
    } cases[] = {
        {"left", "", 1, 100, 0, 1}, // every hit is critical
        {"left", "", 0, 0, 100, 1}, // none is, though every blow earns an extra move
        {"right", Perks::sideRoomFighter, 2, 50, 0, 1.25f},
        {"center", Perks::sideRoomFighter, 1, 50, 0, 0.5f},
    };
    constexpr float handsLeast = 3;
    constexpr float handsMost = 5;
    const DbObject kind = EnemiesManager::getI().require("enemy_1");
    for (const auto& blow : cases) {
        SCOPED_TRACE(fmt::format("{} room, zone {}", blow.word, blow.zone));
        pilot.restart();
        setSkills(0, blow.strength, blow.speed, 0);
        SettingsManager::getI().setPassivePerk(blow.perk);
        enter(60, blow.word, {"enemy_1"});
        toughen();
        BaseEnemy& enemy = monster(60, blow.word, "enemy_1");
        const float hitPercent = kind.getFloat(fmt::format("zone_{}_prcnt", blow.zone + 1));
        const FightRules::HeroStrike strike{
            .weaponMin = handsLeast,
            .weaponMax = handsMost,
            .criticalChance = static_cast<float>(blow.strength),
            .zoneMod = kind.getFloat(fmt::format("zone_{}_koeff", blow.zone + 1)),
            .roomMod = blow.roomFactor,
        };
        FightRules::HitRoller hits;
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            settle();
            Random dice = loadDice(seed);
            const FightRules::Dice roll = [&dice](int low, int bound) { return dice.next(low, bound); };
            const float damage = hits.roll(hitPercent, false, roll) ? FightRules::rollHeroBlow(strike, roll).damage : 0;
            const float health = enemy.health;
            strikeAt(blow.zone);
            settle();
            EXPECT_FLOAT_EQ(enemy.health, roundToTenth(health - damage)) << "seed " << seed;
        }
    }
}

TEST_F(FightTest, AMonstersBlowTakesItsKindTheDifficultyAndTheHerosPerk)
{
    const DbObject kind = EnemiesManager::getI().require("enemy_1");
    const float lastZonePercent = kind.getFloat("zone_3_prcnt");
    for (const auto& [level, perk, perkFactor] :
        {std::tuple{"2", std::string_view(), 1.f}, {"4", Perks::comfortableHome, 1.25f}}) {
        SCOPED_TRACE(level);
        pilot.restart();
        setSkills(0, 0, 0, 0);
        SettingsManager::getI().setPassivePerk(perk);
        SavesManager::getI().difficultyLevelChanged(level);
        enter(60, "left", {"enemy_1"});
        toughen();
        const RandomGenerationAssistant& tuning = RandomGenerationAssistant::getI();
        const FightRules::EnemyStrike blow{
            .damage = kind.getFloat("damage"),
            .scatter = roundToInt(tuning.number("enemy_scatter")),
            .difficulty = tuning.number(fmt::format("difficulty_{}", level)),
            .criticalChance = tuning.number("enemy_crit_percent"),
            .criticalBonus = tuning.number("enemy_crit_koeff"),
            .perkMod = perkFactor,
        };
        FightRules::HitRoller hits;
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            settle();
            Random dice = loadDice(seed);
            const FightRules::Dice roll = [&dice](int low, int bound) { return dice.next(low, bound); };
            if (hits.roll(lastZonePercent, false, roll)) {
                roll(300, 500); // his damage with bare hands
                roll(0, 100); // and whether it is critical
            }
            roll(0, 100); // no extra move
            const float damage = FightRules::rollEnemyBlow(blow, roll).damage;
            const float health = hero().model().health();
            strike();
            settle();
            EXPECT_FLOAT_EQ(hero().model().health(), health - damage) << "seed " << seed;
        }
    }
}

TEST_F(FightTest, AQuickHeroStrikesTwiceBeforeEachAnswer)
{
    for (const auto& [speed, rhythm] : {std::pair{100, ".x.x.x"}, {0, "xxxxxx"}}) {
        SCOPED_TRACE(speed);
        pilot.restart();
        setSkills(0, 0, speed, -1); // Every monster's blow lands.
        enter(60, "left", {"enemy_1"});
        toughen();
        std::string answers;
        for (int blow = 0; blow < 6; ++blow) {
            const float health = hero().model().health();
            strike();
            settle();
            answers += hero().model().health() < health ? 'x' : '.';
        }
        EXPECT_EQ(answers, rhythm);
    }
}

TEST_F(FightTest, TheLiftWaitsUntilTheMonsterOfItsHallIsDead)
{
    enter(70, "center", {"enemy_1"});
    Lift& lift = Scenes::require("Level").child<Lift>(floorNameOf(70) + "/lift");
    pilot.click(lift.object());
    pilot.wait(1);
    EXPECT_FALSE(lift.isOpened);
    settle();
    pilot.click(lift.object());
    pilot.wait(1);
    EXPECT_FALSE(lift.isOpened);

    fightToTheEnd();
    pilot.wait(3);
    pilot.click(lift.object());
    EXPECT_TRUE(lift.isOpened);
}

// Each holder lets go of the hero in its own time: a monster that falls while the others answer the blow that felled
// it must not free him before they are done, nor their answer before it has fallen.
TEST_F(FightTest, AFallingMonsterAndTheOthersAnswerEachHoldTheHeroToTheirOwnEnd)
{
    setSkills(100, 0, 0, 0);
    enter(20, "right", {"enemy_1", "enemy_4"});
    toughen();
    BaseEnemy& victim = monster(20, "right", "enemy_1");
    victim.health = 0.1f;
    bool wasLetGoInAnExchange = false;
    pilot.afterFrame = [&] { wasLetGoInAnExchange |= hero().isInExchange() && !hero().isLockedForMoving(); };
    for (int blows = 0; !victim.isDead(); ++blows) {
        ASSERT_LT(blows, 20);
        strike(panelOf("enemy_1"));
        ASSERT_TRUE(pilot.stepUntil([&] { return victim.isDead() || isAtEase(); }));
        EXPECT_TRUE(!victim.isDead() || hero().isLockedForMoving()) << "he watches it fall";
        settle();
    }
    pilot.afterFrame = {};
    EXPECT_FALSE(wasLetGoInAnExchange);
    EXPECT_FALSE(hero().isLockedForMoving());
}

TEST_F(FightTest, AMonstersSecondReportOfOneTurnIsIgnored)
{
    setSkills(0, 0, 0, 0);
    enter(60, "left", {"enemy_1", "enemy_4"});
    toughen();
    BaseEnemy& idler = monster(60, "left", "enemy_1");
    BaseEnemy& striker = monster(60, "left", "enemy_4");
    idler.isCanAttackNow = false; // It reports at once that its turn is over.
    strike(panelOf("enemy_1"));
    ASSERT_TRUE(pilot.stepUntil([&] { return striker.isInAttackNow() && hero().isInExchange(); }));
    idler.passTurn(); // As if it had been asked again.
    EXPECT_TRUE(hero().isInExchange()) << "the turn waits for the blow that is under way";
    ASSERT_TRUE(pilot.stepUntil([] { return !hero().isInExchange(); }));
    EXPECT_FALSE(striker.isInAttackNow());
}

// An animation that never ends, in either place where an exchange waits for a monster's, must not keep him for good.
class FrozenAnimation : public FightTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(FrozenAnimation, EndsTheExchangeWithAWarning)
{
    setSkills(100, 0, 0, 0); // Every blow of his lands, and none earns an extra move.
    enter(60, "left", {"enemy_1"});
    toughen();
    BaseEnemy& enemy = monster(60, "left", "enemy_1");
    BaseSkeletonAnimation& body = *enemy.object().require<EnemyAnimsAssistant>().mainAnimation;
    strike();
    ASSERT_TRUE(pilot.stepUntil([&] { return body.animationName() == GetParam(); }));
    body.pause();
    pilot.wait(FightingManager::longestExchangeSeconds - 2);
    EXPECT_TRUE(hero().isInExchange()) << "an exchange is given its time";
    ASSERT_TRUE(pilot.stepUntil([] { return !hero().isInExchange(); }, 3));
    EXPECT_THAT(pilot.takeProblems(), ElementsAre(HasSubstr("enemy_1")));
    EXPECT_FALSE(enemy.isInAttackNow()) << "he may strike it again";
    EXPECT_FALSE(hero().isLockedForMoving());
}

INSTANTIATE_TEST_SUITE_P(Fight, FrozenAnimation, testing::Values("hurt", "hit"));

class RandomClicks : public FightTest, public testing::WithParamInterface<int> {
protected:
    RandomClicks()
        : FightTest(GetParam())
    {
    }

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

// The zones' window names the monster and, for each zone, what the weapon in hand deals there and the chance to hit
// it, which the hero's accuracy raises up to its best; a monster's panel cuts a long health short.
TEST_F(FightTest, TheZonesWindowAndThePanelTellWhatABlowWouldDo)
{
    setSkills(20, 0, 0, 0); // 20 points more to hit.
    enter(60, "left", {"enemy_1"});
    toughen();
    BaseEnemy& enemy = monster(60, "left", "enemy_1");
    enemy.zonesDamageMods.at(2) = 0.85f; // As other kinds have it, for a damage in hundredths.
    pilot.click(*panels().at(0)->find("avatar"));
    ASSERT_TRUE(isChoosingZone());
    EXPECT_EQ(pilot.text("attack_zones/title"), localize("enemy_name: enemy_1"));
    std::vector<std::string> cards;
    for (const GameObject* zone : zoneButtons())
        cards.push_back(
            pilot.text(zone->path() + "/card/damage_num") + ", " + pilot.text(zone->path() + "/card/percents_num"));
    EXPECT_THAT(cards, ElementsAre("Damage: 5.1 - 8.5, 55%", "Damage: 3 - 5, 85%", "Damage: 2.55 - 4.25, 95%"));
    pilot.click("attack_zones/close_btn");
    EXPECT_FALSE(isChoosingZone());

    const auto healthShown = [this] { return pilot.text(panels().at(0)->path() + "/health_info/bar/text"); };
    for (const auto& [health, shown] :
        {std::pair{12.5f, "12.5 / 1000"}, {1000.f, "1000 / 1000"}, {999.5f, "999./1000"}}) {
        enemy.health = health;
        pilot.step();
        EXPECT_EQ(healthShown(), shown);
    }
}

INSTANTIATE_TEST_SUITE_P(Fight, RandomClicks, testing::Range(1, 25));

/// The eighth kind's zones are its own: whole, a blow at the head lands below 60 and takes 0.6 of the blow, one at the
/// body below 50 and takes 0.7; broken open, the head lands below 40 and takes half as much again.
TEST_F(FightTest, TheEighthKindsZonesLandAndHurtAsItsOwnWholeAndBrokenOpen)
{
    const struct {
        bool isBroken;
        size_t zone;
        float hitPercent;
        float zoneMod;
    } cases[] = {
        {false, 0, 60, 0.6f},
        {false, 1, 50, 0.7f},
        {true, 0, 40, 1.5f},
        {true, 1, 50, 0.7f},
    };
    constexpr float handsLeast = 3;
    constexpr float handsMost = 5;
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("{}, zone {}", test.isBroken ? "broken open" : "whole", test.zone));
        pilot.restart();
        enter(60, "left", {"enemy_8"});
        toughen();
        BaseEnemy& enemy = monster(60, "left", "enemy_8");
        if (test.isBroken) {
            setSkills(100, 0, 0, 0);
            enemy.health = 501;
            strike();
            settle();
            ASSERT_EQ(enemy.zoneName, "enemy_8_2");
        }
        setSkills(0, 0, 0, 0);
        const FightRules::HeroStrike strike{.weaponMin = handsLeast, .weaponMax = handsMost, .zoneMod = test.zoneMod};
        FightRules::HitRoller hits;
        if (test.isBroken)
            hits.roll(1, true, [](int, int) { return 0; }); // As the blow that broke it open.
        // At its chance it misses, which narrows the next draw by 15; just below its chance it lands.
        const int percent = static_cast<int>(test.hitPercent);
        const int firstBound = test.isBroken ? 100 : 90;
        for (const auto& [drawn, bound] : {std::pair{percent, firstBound}, {percent - 1, firstBound - 15}}) {
            settle();
            const std::uint64_t seed = seedWhere([&](Random& dice) { return dice.next(0, bound) == drawn; });
            Random dice = loadDice(seed);
            const FightRules::Dice roll = [&dice](int low, int bound) { return dice.next(low, bound); };
            const float damage
                = hits.roll(test.hitPercent, false, roll) ? FightRules::rollHeroBlow(strike, roll).damage : 0;
            const float health = enemy.health;
            strikeAt(test.zone);
            settle();
            EXPECT_FLOAT_EQ(enemy.health, roundToTenth(health - damage)) << "drawing " << drawn;
        }
    }
}

/// Broken open, the eighth kind moves and sounds as a wounded thing: it breaks open with a cry, then rests, reels,
/// strikes and dies in its wounded forms, each of its own sound but the reeling.
TEST_F(FightTest, TheEighthKindBrokenOpenStrikesReelsAndDiesInItsWoundedForms)
{
    setSkills(100, 0, 0, -100); // Every blow lands, both ways.
    enter(60, "left", {"enemy_8"});
    toughen();
    BaseEnemy& enemy = monster(60, "left", "enemy_8");
    const auto& body = enemy.object().child<BaseSkeletonAnimation>("main");
    std::set<std::string> seen;
    std::set<std::string> heard;
    pilot.afterFrame = [&] {
        seen.insert(body.animationName());
        for (const char* sound :
            {"enemy_8_wounded", "enemy_8_wounded_idle", "enemy_8_wounded_hit", "enemy_8_wounded_death"}) {
            if (Audio::get().loudnessOf(sound))
                heard.insert(sound);
        }
    };
    enemy.health = 501;
    strike();
    settle();
    ASSERT_EQ(enemy.zoneName, "enemy_8_2");
    EXPECT_THAT(seen, testing::Contains("wounded"));
    EXPECT_THAT(heard, testing::Contains("enemy_8_wounded"));

    seen.clear();
    heard.clear();
    strike();
    settle();
    EXPECT_THAT(seen, testing::IsSupersetOf({"wounded_hurt", "wounded_hit", "wounded_idle"}));
    EXPECT_THAT(heard, testing::Contains("enemy_8_wounded_hit"));

    enemy.health = 0.1f;
    strike();
    settle();
    pilot.wait(1);
    pilot.afterFrame = {};
    EXPECT_TRUE(enemy.isDead());
    EXPECT_THAT(seen, testing::Contains("wounded_death"));
    EXPECT_THAT(heard, testing::Contains("enemy_8_wounded_death"));
}

/// A monster living in a hall bars its own floor's rooms and those of the six floors below, each naming its floor, and
/// the lift of its floor; its death lifts every bar.
TEST_F(FightTest, AMonsterInAHallBarsItsFloorAndTheSixBelowUntilItDies)
{
    enter(49, "center", {"enemy_1"});
    settle();
    const auto barred = [](int floor) {
        std::vector<std::string> rooms;
        for (const std::string_view word : {"left", "center", "right"}) {
            const auto& area = room(floor, word).require<AreaClick>();
            if (area.isLockedByEnemy)
                rooms.push_back(fmt::format("{} by {}", word, area.enemyFloorNum));
        }
        return rooms;
    };
    for (int floor = 50; floor >= 41; --floor) {
        if (floor <= 49 && floor >= 43) {
            EXPECT_THAT(barred(floor), ElementsAre("left by 49", "center by 49", "right by 49")) << floor;
        } else {
            EXPECT_THAT(barred(floor), testing::IsEmpty()) << floor;
        }
    }
    EXPECT_TRUE(room(49).parent()->child<Lift>("lift").isLockedByEnemy);

    fightToTheEnd();
    for (int floor = 49; floor >= 43; --floor)
        EXPECT_THAT(barred(floor), testing::IsEmpty()) << floor;
    EXPECT_FALSE(room(49).parent()->child<Lift>("lift").isLockedByEnemy);
}

/// With the markers on, a monster killed wears the mark of a thing to search once the fight is over, and none once
/// it is searched.
TEST_F(FightTest, WithTheMarkersOnACorpseIsMarkedToSearchUntilItIsSearched)
{
    SettingsManager::getI().setMarkers(true);
    enter(60, "left", {"enemy_1"});
    BaseEnemy& enemy = monster(60, "left", "enemy_1");
    const std::string mark = enemy.object().path() + "/action_icon";
    const auto markShown
        = [&] { return pilot.isShown(mark) ? pilot.object(mark).require<Sprite>().spriteName() : std::string("none"); };
    fightToTheEnd();
    pilot.wait(2);
    EXPECT_EQ(markShown(), "action_icon_eye");
    pilot.click(enemy.object());
    pilot.wait(1);
    EXPECT_EQ(markShown(), "none");
}

/// A runner takes refuge three floors down: in the hall if no monster is there, else in the left room, else in the
/// right one, unless the trader keeps it, and then in the right room of the floor above that.
TEST_F(FightTest, ARunnerTakesRefugeWhereNoMonsterIsAndLeavesTheTraderInPeace)
{
    const struct {
        std::vector<std::pair<std::string, std::string>> below; ///< Rooms of floor 37 and what stands in them.
        std::string refuge;
    } cases[] = {
        {{}, "37 center"},
        {{{"center", "enemy_1"}}, "37 left"},
        {{{"center", "enemy_1"}, {"left", "enemy_1"}}, "37 right"},
        {{{"center", "enemy_1"}, {"left", "enemy_1"}, {"right", "change_man"}}, "38 right"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.refuge);
        pilot.restart();
        emptyTower();
        putMonster(lowFloor, "left", runner).saveValue("state", EnemyState::live);
        for (const auto& [word, thing] : test.below) {
            if (thing == "change_man")
                putObject(37, word, thing, 200);
            else
                putMonster(37, word, thing).saveValue("state", EnemyState::live);
        }
        start(lowFloor);
        auto& coward = dynamic_cast<EnemyFive&>(monster(lowFloor, "left", runner));
        coward.goAwayChance = 101;
        coward.health = 1000;
        walkTo(lowFloor, "left");
        const auto hasFled = [&] { return coward.floorNum != lowFloor; };
        while (pilot.stepUntil([&] { return hasFled() || isAtEase(); }) && !hasFled())
            strike();
        const DbObject stored = db().require("room_objects", "name", runner);
        EXPECT_EQ(fmt::format("{} {}", stored.getInt("floor_index"), stored.getDataValue("room")), test.refuge);
        settle();
    }
}

TEST_F(FightTest, AMonsterWaitsInItsIdlePoseAfterEachTurnWhetherItStruckOrRested)
{
    SettingsManager::getI().setPassivePerk(Perks::noRetreat); // Nor does it strike first.
    for (const std::string kind : {"enemy_1", "enemy_2"}) { // The swallower rests every other turn.
        SCOPED_TRACE(kind);
        pilot.restart();
        setSkills(0, 0, 0, -1); // He strikes once before each answer, and each answer lands.
        enter(50, "left", {kind});
        toughen();
        const BaseEnemy& enemy = monster(50, "left", kind);
        const auto& body = enemy.object().child<BaseSkeletonAnimation>("main");
        for (int turn = 0; turn < 4; ++turn) {
            SCOPED_TRACE(turn);
            strike();
            settle();
            EXPECT_EQ(body.animationName(), "idle");
            EXPECT_EQ(enemy.phase(), EnemyPhase::waiting);
        }
    }
}

TEST_F(FightTest, AStoredCorpseLiesInItsOwnPictureWhenTheHouseIsLoaded)
{
    const struct {
        std::string kind;
        std::string_view state, picture;
    } cases[] = {
        {"enemy_1", EnemyState::corpse, "dead"},
        {"enemy_1", EnemyState::searchedCorpse, "dead"},
        {"enemy_6", EnemyState::secondCorpse, "dead2"},
        {"enemy_2", EnemyState::searchedSecondCorpse, "dead2"},
    };
    for (const auto& stored : cases) {
        SCOPED_TRACE(stored.state);
        pilot.restart();
        emptyTower();
        putMonster(60, "left", stored.kind).saveValue("state", stored.state);
        start(60);
        const auto& body = monster(60, "left", stored.kind).object().child<BaseSkeletonAnimation>("main");
        EXPECT_EQ(body.animationName(), stored.picture);
    }
}

// The zone under the pointer lights up, its body part, its leader and its card, and the others stay dim; leaving it
// puts it out again.
TEST_F(FightTest, OnlyTheZoneUnderThePointerIsLit)
{
    enter(60, "left", {"enemy_1"});
    toughen();
    pilot.click(*panels().at(0)->find("avatar"));
    ASSERT_TRUE(isChoosingZone());
    const auto buttons = zoneButtons();
    const auto lit = [&] {
        std::vector<std::string> looks;
        for (const GameObject* zone : buttons)
            looks.push_back(fmt::format("{} {} {}", zone->child<Sprite>("card").spriteName(),
                zone->require<Sprite>().color.a, zone->child("leader").opacity));
        return looks;
    };
    pilot.hover(buttons.at(1)->child("card"));
    pilot.step();
    EXPECT_THAT(lit(), ElementsAre("slot 0 0.6", "slot_selected 1 1", "slot 0 0.6"));
    pilot.hover(pilot.object("attack_zones/close_btn"));
    pilot.step();
    EXPECT_THAT(lit(), ElementsAre("slot 0 0.6", "slot 0 0.6", "slot 0 0.6"));
    pilot.click("attack_zones/close_btn");
}

/// The bag opened in a fight takes the place of the hand slots, which come back when it is closed; away from a fight,
/// closing it brings none.
TEST_F(FightTest, TheHandSlotsComeBackWhenTheBagIsClosedInAFight)
{
    stage(lowFloor, "left", {"enemy_1"});
    pilot.click("CharacterInfo/Bag");
    pilot.click("Inventory/close");
    EXPECT_FALSE(pilot.isShown("UI/WeaponsChanger")) << "with no monster near";

    walkTo(lowFloor, "left");
    toughen();
    ASSERT_TRUE(pilot.isShown("UI/WeaponsChanger"));
    pilot.click("CharacterInfo/Bag");
    EXPECT_FALSE(pilot.isShown("UI/WeaponsChanger"));
    pilot.click("Inventory/close");
    EXPECT_TRUE(pilot.isShown("UI/WeaponsChanger"));
}

/// The counterweight spent, its button shows it recharging from the blow on, before any step counts it down.
TEST_F(FightTest, TheCounterweightsButtonShowsItRechargingOnceItIsSpent)
{
    SettingsManager::getI().setActivePerk(Perks::sureKill);
    enter(20, "left", {"enemy_1"});
    settle();
    PerksManager::getI().setStateForCurrentActivePerk(Perks::prepared);
    post(Notifications::UI_UPDATE_PERKS);
    ASSERT_FALSE(pilot.isShown("UI/corner/active/text"));
    strike();
    settle();
    ASSERT_TRUE(opponents().empty());
    EXPECT_EQ(PerksManager::getI().getStateOfCurrentActivePerk(), "150");
    EXPECT_TRUE(pilot.isShown("UI/corner/active/text"));
    EXPECT_EQ(pilot.text("UI/corner/active/text"), "150");
}

/// A parting blow whose animation never ends holds his flight only until the exchange is given up, whether it froze
/// before its blow landed or after: then he runs.
TEST_F(FightTest, AFrozenPartingBlowHoldsHisFlightOnlyUntilTheExchangeIsGivenUp)
{
    for (const bool hasLanded : {false, true}) {
        SCOPED_TRACE(hasLanded ? "after it landed" : "before it landed");
        pilot.restart();
        enter(60, "left", {"enemy_1"});
        skirmish();
        BaseEnemy& enemy = monster(60, "left", "enemy_1");
        BaseSkeletonAnimation& body = *enemy.object().require<EnemyAnimsAssistant>().mainAnimation;
        bool hasStruck = false;
        listen(Notifications::ENEMY_ATTACK_MOMENT, &hero(), [&] { hasStruck = true; });
        clickRoom(60);
        ASSERT_TRUE(hero().isRunningAway());
        ASSERT_TRUE(pilot.stepUntil([&] { return hasLanded ? hasStruck : body.animationName() == "hit"; }));
        body.pause();
        pilot.wait(FightingManager::longestExchangeSeconds - 2);
        EXPECT_TRUE(hero().isRunningAway()) << "the exchange is given its time";
        EXPECT_EQ(hasStruck, hasLanded);
        ASSERT_TRUE(pilot.stepUntil([] { return hero().pathfinder->isMoving; }, 5));
        EXPECT_THAT(pilot.takeProblems(), ElementsAre(HasSubstr("enemy_1")));
        waitUntilHeroStands();
        EXPECT_EQ(heroPlace(), "floor_60/room_center");
    }
}

// A room click that reaches a room while blows are exchanged, or while he flees, is not taken at all: not even the
// refusal of a room that the monster bars is said.
TEST_F(FightTest, ARoomClickInAnExchangeOrAFlightIsNotTaken)
{
    for (const bool flees : {false, true}) {
        SCOPED_TRACE(flees ? "fleeing" : "in an exchange");
        pilot.restart();
        enter(60, "center", {"enemy_1"});
        skirmish();
        if (flees) {
            clickRoom(61);
            ASSERT_TRUE(hero().isRunningAway());
        } else {
            strike();
            ASSERT_TRUE(hero().isInExchange());
        }
        int refusals = 0;
        listen(Notifications::CLICKED_LOCKED_ROOM, &hero(), [&refusals] { ++refusals; });
        UiItem& left = room(60, "left").require<UiItem>();
        left.onClick.raise(left);
        EXPECT_EQ(refusals, 0);
        settle();
        EXPECT_EQ(heroPlace(), flees ? "floor_61/room_center" : "floor_60/room_center");
    }
}

/// A monster's panel writes its health whole while it has four characters or fewer, and cuts a longer one to its first
/// four, closing up the gap before its most, so that the line keeps to the bar.
TEST_F(FightTest, AMonstersPanelCutsALongHealthToFourCharacters)
{
    enter(60, "left", {"enemy_1"});
    settle();
    BaseEnemy& enemy = *opponents().at(0);
    enemy.baseHealth = 60;
    const GameObject& text = panels().at(0)->child("health_info/bar/text");
    for (const auto& [health, shown] :
        {std::pair{60.f, "60 / 60"}, {7.f, "7 / 60"}, {12.5f, "12.5 / 60"}, {12.25f, "12.2/60"}, {123.5f, "123./60"}}) {
        enemy.health = health;
        pilot.step();
        EXPECT_EQ(text.require<Label>().text, shown) << health;
    }
}

/// The window for choosing where to strike is put away by Escape or by its close button alike: no blow is struck, the
/// pause menu stays shut and the hand slots come back; it opens again at the next click on the monster.
TEST_F(FightTest, TheZonesWindowPutAwayStrikesNothingAndOpensAgain)
{
    enter(60, "left", {"enemy_1"});
    toughen();
    settle();
    const float health = opponents().at(0)->health;
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Escape", [this] { pilot.key(Key::Escape); }},
        {"the close button", [this] { pilot.click("attack_zones/close_btn"); }},
    };
    for (const auto& [way, putAway] : ways) {
        SCOPED_TRACE(way);
        pilot.click(*panels().at(0)->find("avatar"));
        ASSERT_TRUE(isChoosingZone());
        EXPECT_FALSE(pilot.isShown("UI/WeaponsChanger/item_1"));
        putAway();
        pilot.step();
        EXPECT_FALSE(isChoosingZone());
        EXPECT_FALSE(pilot.isShown("Modal/SystemMenu"));
        EXPECT_TRUE(pilot.isShown("UI/WeaponsChanger/item_1"));
        pilot.wait(1);
        EXPECT_FALSE(hero().isInExchange());
        EXPECT_EQ(opponents().at(0)->health, health);
    }
}

} // namespace
} // namespace vantor
