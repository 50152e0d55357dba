#include "core/Numbers.h"
#include "core/catalogs/EnemiesManager.h"
#include "core/events/NotificationCenter.h"
#include "core/localization/LanguageManager.h"
#include "core/saves/SavesManager.h"
#include "core/saves/SettingsManager.h"
#include "core/services/AchievementsManager.h"
#include "engine/audio/Audio.h"
#include "hotel/building/AreaClick.h"
#include "hotel/effects/BaseSkeletonAnimation.h"
#include "hotel/effects/CharacterEffectsManager.h"
#include "hotel/effects/UI_PC_ClickZone.h"
#include "hotel/enemies/EnemyFive.h"
#include "hotel/fight/FightRules.h"
#include "hotel/fight/FightingManager.h"
#include "hotel/hero/DemoTalkingAssistant.h"
#include "hotel/hero/Perks.h"
#include "hotel/hero/Talker.h"
#include "hotel/hero/WeaponsControl.h"
#include "support/Dice.h"
#include "support/HouseTest.h"
#include "support/Strike.h"

#include <set>

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// A monster's own rules, met one monster at a time; its own dice are drawn just below a chance and at it.
class MonsterTest : public HouseTest {
protected:
    /// In the left room of that floor with one monster that outlasts the test, facing a hero who outlasts it, whom
    /// every blow reaches, who never earns an extra move and whom nothing strikes first.
    BaseEnemy& meet(int floor, const std::string& kind, const std::function<void()>& beforeEntering = {})
    {
        emptyTower();
        putMonster(floor, "left", kind).saveValue("state", EnemyState::live);
        placeHero(floor);
        outlastAnyFight().saveValue("is_poison", false);
        DbObject specs = db().first("character_specs");
        specs.setDataValue("level_num", 1);
        specs.setDataValue("experience_points", 0);
        specs.setDataValue("speed_factor", 0);
        specs.saveValue("dexterity_factor", -1);
        SettingsManager::getI().setPassivePerk(Perks::noRetreat);
        loadHouse();
        if (beforeEntering)
            beforeEntering();
        walkTo(floor, "left");
        auto& enemy = room(floor, "left").child<BaseEnemy>("enemies/" + kind);
        enemy.health = enemy.baseHealth = 1000;
        listen(Notifications::ENEMY_ATTACK_MOMENT, &hero(), [this](Object* sender) {
            blows.push_back(senderAs<BaseEnemy>(sender).damage / nativeDamage);
            if (onBlow)
                onBlow();
        });
        nativeDamage = EnemiesManager::getI().require(kind).getFloat("damage");
        return enemy;
    }

    static bool isAtEase() { return !hero().isInExchange() && !hero().isLockedForMoving(); }

    /// One blow of his at the monster, as soon as he may strike.
    void strike(BaseEnemy& enemy) { strikeOnce(pilot, enemy); }

    /// His blow and its answer.
    void exchange(BaseEnemy& enemy)
    {
        strike(enemy);
        ASSERT_TRUE(pilot.stepUntil(&MonsterTest::isAtEase));
    }

    /// The fight played out: as many exchanges as asked while it lives, a killing blow if asked, and four seconds for
    /// what follows them.
    void playOut(BaseEnemy& enemy, int exchanges, bool isKilled)
    {
        for (int turn = 0; turn < exchanges && !enemy.isDead(); ++turn)
            exchange(enemy);
        if (isKilled) {
            enemy.health = 0.1f;
            strike(enemy);
        }
        pilot.wait(4);
    }

    /// An exchange starts the fight, and then he may run: each of the monster's blows draws `draw`, and a runner runs
    /// off with its next one.
    void beginFightToFlee(BaseEnemy& enemy, int draw)
    {
        enemy.rnd = Random(seedDrawing(draw, 3));
        auto* runner = dynamic_cast<EnemyFive*>(&enemy);
        if (runner)
            runner->goAwayChance = 0;
        exchange(enemy);
        if (runner)
            runner->goAwayChance = 101;
        blows.clear();
        SettingsManager::getI().setPassivePerk("");
        ASSERT_TRUE(pilot.stepUntil([] { return isAtEase() && hero().isReadyForAttack; }));
    }

    static std::vector<std::string> storedMonsters()
    {
        std::vector<std::string> monsters;
        for (const DbObject& record : db().fetch("room_objects"))
            monsters.push_back(record.getDataValue("name") + " " + record.getDataValue("state"));
        return monsters;
    }

    /// The experience that he has, as level and points.
    static std::pair<int, int> experience()
    {
        const DbObject specs = db().first("character_specs");
        return {specs.getInt("level_num"), specs.getInt("experience_points")};
    }

    /// What one death of that kind earns him, from none.
    static std::pair<int, int> earnedBy(const std::string& kind)
    {
        const float points = EnemiesManager::getI().require(kind).getFloat("exp");
        return {1, roundToInt(points / SavesManager::getI().currentDifficultyKoeff())};
    }

    std::vector<float> blows; ///< Each blow's damage, in multiples of the kind's.
    std::function<void()> onBlow;

private:
    float nativeDamage = 1;
};

TEST_F(MonsterTest, SpecialBlowsComeBelowTheirChance)
{
    const struct {
        std::string kind;
        int draw;
        int turns;
        std::vector<float> blows;
        bool isPoisoned;
    } cases[] = {
        {"enemy_4", 39, 1, {2}, false},
        {"enemy_4", 40, 1, {1}, false},
        {"enemy_7", 29, 1, {1, 1.5f}, false},
        {"enemy_7", 30, 1, {1}, false},
        // The poisoner's first blow is never poisoned; a poisoned one kills it.
        {"enemy_6", 19, 2, {1, 2}, true},
        {"enemy_6", 20, 2, {1, 1}, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("{} drawing {}", test.kind, test.draw));
        pilot.restart();
        blows.clear();
        BaseEnemy& enemy = meet(60, test.kind);
        enemy.rnd = Random(seedDrawing(test.draw, test.turns));
        for (int turn = 0; turn < test.turns; ++turn)
            exchange(enemy);
        EXPECT_THAT(blows, ElementsAreArray(test.blows));
        EXPECT_EQ(hero().model().isPoison(), test.isPoisoned);
        EXPECT_EQ(enemy.isDead(), test.isPoisoned);
    }
}

TEST_F(MonsterTest, ARunnerFleesBelowItsChanceWhichFallsWithEachFlightAndNeverFromFloor20)
{
    const struct {
        int floor;
        int chance;
        int draw;
        bool flees;
    } cases[] = {
        {60, 30, 29, true},
        {60, 30, 30, false},
        {60, 15, 14, true},
        {60, 15, 15, false},
        {60, 0, 0, false},
        {21, 30, 0, true},
        {20, 30, 0, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("floor {}, chance {}, drawing {}", test.floor, test.chance, test.draw));
        pilot.restart();
        auto& runner = dynamic_cast<EnemyFive&>(meet(test.floor, "enemy_5"));
        runner.goAwayChance = test.chance;
        // Its idles draw from the same dice, so that the flight's draw may be the first or the second after its blow.
        onBlow = [&] { runner.rnd = Random(seedDrawing(test.draw, 2)); };
        exchange(runner);
        onBlow = {};
        const DbObject stored = db().first("room_objects");
        EXPECT_EQ(stored.getInt("floor_index"), test.flees ? test.floor - 3 : test.floor);
        EXPECT_EQ(runner.goAwayChance, test.flees ? test.chance - 15 : test.chance);
    }
}

/// His flight, from the click that starts it to his rest in the hall, against each kind that acts on it: the parting
/// blows are each monster's last, a second blow never comes after a fleeing hero, a monster that dies or runs off
/// meanwhile leaves him to go on, and once he stands again the monster fights as before.
TEST_F(MonsterTest, WhileHeRunsAwayEachKindStrikesItsPartingBlowAndThenLetsHimGo)
{
    const struct {
        std::string kind;
        int draw; ///< What its dice draw for each of its blows.
        std::vector<float> partingBlows;
        std::string storedAfter; ///< The monster's record once he stands in the hall.
        std::vector<float> blowsWhenMetAgain;
    } cases[] = {
        {"enemy_1", 0, {1}, "60 left live", {1}},
        {"enemy_7", 29, {1}, "60 left live", {1, 1.5f}}, // Never a second blow for a runaway.
        {"enemy_7", 30, {1}, "60 left live", {1}},
        {"enemy_6", 19, {2}, "60 left dead_not_used_2",
            {}}, // It dies of the poisoned blow, and he goes on all the same.
        {"enemy_6", 20, {1}, "60 left live", {1}},
        {"enemy_5", 0, {1}, "57 center live", {}}, // Running off too, it has the last word.
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("{} drawing {}", test.kind, test.draw));
        pilot.restart();
        blows.clear();
        BaseEnemy& enemy = meet(60, test.kind);
        beginFightToFlee(enemy, test.draw);
        pilot.click(room(60));
        ASSERT_TRUE(hero().isRunningAway());

        int framesToSetOff = 0;
        int lastBlowFrame = 0;
        onBlow = [&] { lastBlowFrame = framesToSetOff; };
        ASSERT_TRUE(pilot.stepUntil([&] {
            ++framesToSetOff;
            return hero().pathfinder->isMoving;
        }));
        onBlow = {};
        EXPECT_EQ(framesToSetOff - lastBlowFrame, 61)
            << "a second after the last blow, and the frame that he sets off in";
        waitUntilHeroStands();
        EXPECT_EQ(heroPlace(), "floor_60/room_center");
        EXPECT_FALSE(hero().isGoAway());
        EXPECT_FALSE(hero().fightingManager->fightingIsBegin());
        EXPECT_THAT(blows, ElementsAreArray(test.partingBlows));
        const DbObject stored = db().first("room_objects");
        EXPECT_EQ(fmt::format("{} {} {}", stored.getInt("floor_index"), stored.getDataValue("room"),
                      stored.getDataValue("state")),
            test.storedAfter);

        if (test.blowsWhenMetAgain.empty())
            continue;
        SettingsManager::getI().setPassivePerk(Perks::noRetreat);
        walkTo(60, "left");
        blows.clear();
        enemy.rnd = Random(seedDrawing(test.draw, 3));
        exchange(enemy);
        EXPECT_THAT(blows, ElementsAreArray(test.blowsWhenMetAgain)) << "met again";
    }
}

TEST_F(MonsterTest, APoisonersCorpseSearchedWhileItFallsCountsItsDeathOnceAndAPlainOneCannotBe)
{
    for (const std::string kind : {"enemy_6", "enemy_1"}) {
        SCOPED_TRACE(kind);
        pilot.restart();
        BaseEnemy& enemy = meet(60, kind);
        enemy.rnd = Random(seedDrawing(19, 2)); // The poisoner's second blow kills it.
        if (kind == "enemy_1")
            enemy.health = 0.1f;
        while (!enemy.isDead()) {
            strike(enemy);
            ASSERT_TRUE(pilot.stepUntil([&] { return enemy.isDead() || isAtEase(); }));
        }
        const bool isPoisoner = kind == "enemy_6";
        ASSERT_THAT(storedMonsters(), testing::ElementsAre(testing::HasSubstr(" dying")));
        ASSERT_EQ(pilot.reach(enemy.object()).has_value(), isPoisoner);
        // The poisoner's last picture is a single pose, so that it falls for one frame: as a click would end, then.
        if (isPoisoner)
            enemy.action();
        ASSERT_TRUE(pilot.stepUntil(&MonsterTest::isAtEase));
        pilot.wait(2);
        EXPECT_EQ(experience(), earnedBy(kind));
        EXPECT_THAT(storedMonsters(), testing::ElementsAre(kind + (isPoisoner ? " dead_2" : " dead_not_used")));
        quitAndContinue();
        EXPECT_EQ(experience(), earnedBy(kind));
    }
}

TEST_F(MonsterTest, ASwallowerLeftWhileItFallsGivesBirthOnceTheTowerStandsAgain)
{
    BaseEnemy& swallower = meet(49, "enemy_2");
    swallower.health = 0.1f;
    while (!swallower.isDead()) {
        strike(swallower);
        ASSERT_TRUE(pilot.stepUntil([&] { return swallower.isDead() || isAtEase(); }));
    }
    ASSERT_THAT(storedMonsters(), testing::ElementsAre("enemy_2 dying"));
    quitAndContinue();
    ASSERT_TRUE(pilot.stepUntil([] { return db().count("room_objects") == 2; }, 5));
    EXPECT_TRUE(pilot.stepUntil([] { return Audio::get().loudnessOf("enemy_3_appearance").has_value(); }, 1));
    pilot.wait(4);
    EXPECT_THAT(storedMonsters(), testing::ElementsAre("enemy_2 dead_2", "enemy_3 live"));
    EXPECT_EQ(experience(), earnedBy("enemy_2"));
    EXPECT_TRUE(hero().isNearEnemy);
}

TEST_F(MonsterTest, TheFightHasItsOwnMusicAndThreeDodgesInARowEarnTheirAchievement)
{
    const auto isUnlocked = [] { return db().require("achievements", "id", "achievement_29").getBool("is_unlocked"); };
    AchievementsManager::getI().authenticate();
    BaseEnemy& enemy = meet(60, "enemy_1");
    EXPECT_TRUE(Audio::get().loudnessOf("fighting").has_value());
    // A dodge of 100 lets no blow reach him, and one below 0 every blow; a blow that reaches him starts the count anew.
    const std::string_view blows = "..x...";
    for (size_t blow = 0; blow < blows.size(); ++blow) {
        SCOPED_TRACE(blow);
        DbObject specs = db().first("character_specs");
        specs.setDataValue("dexterity", 100);
        specs.saveValue("dexterity_factor", blows[blow] == 'x' ? -1 : 1);
        exchange(enemy);
        EXPECT_EQ(isUnlocked(), blow == blows.size() - 1);
    }
    enemy.health = 0.1f;
    while (!enemy.isDead())
        exchange(enemy);
    EXPECT_TRUE(
        pilot.stepUntil([] { return Audio::get().loudnessOf("gameplay") && !Audio::get().loudnessOf("fighting"); }, 5));
}

TEST_F(MonsterTest, MeetingAMonsterHeRemarksThatHeIsUnarmedOrOnADrawBelowTwenty)
{
    for (const auto& [weapon, draw, remarks] : {std::tuple{"", 99, true}, {"knife", 19, true}, {"knife", 20, false}}) {
        SCOPED_TRACE(fmt::format("{} drawing {}", weapon, draw));
        pilot.restart();
        db().clearTable("character_inventory");
        if (*weapon != 0)
            giveItem(weapon);
        const std::uint64_t seed = seedDrawing(draw);
        std::vector<std::string> said;
        meet(60, "enemy_1", [&] {
            pilot.object("Remarks").require<DemoTalkingAssistant>().rnd = Random(seed);
            listen(Notifications::UI_TALKING_TEXT_SHOW, &hero(), [&] {
                said.push_back(fmt::format("{} for {} s", hero().talker->currentText, hero().talker->showTime));
            });
        });
        Random dice(seed);
        dice.next(101);
        const std::string remark
            = *weapon == 0 ? "NO_WEAPON_PHRASE" : fmt::format("COMBAT_PHRASE_{}", dice.next(6) + 1);
        const int seconds = *weapon == 0 ? 5 : 4; // Being unarmed is worth a second more.
        EXPECT_EQ(
            std::ranges::count(said, fmt::format("{} for {} s", localize("Talk: " + remark), seconds)), remarks ? 1 : 0)
            << fmt::format("{}", fmt::join(said, " | "));
    }
}

/// Below floor 30 a runner has a gun, whose every blow is twice its kind's; from floor 30 up a knife.
TEST_F(MonsterTest, ARunnerStrikesTwiceAsHardBelowFloor30)
{
    for (const auto& [floor, multiple] : {std::pair{29, 2.f}, {30, 1.f}}) {
        SCOPED_TRACE(floor);
        pilot.restart();
        blows.clear();
        auto& runner = dynamic_cast<EnemyFive&>(meet(floor, "enemy_5"));
        runner.goAwayChance = 0;
        exchange(runner);
        exchange(runner);
        EXPECT_THAT(blows, ElementsAreArray({multiple, multiple}));
    }
}

/// A newborn's corpse holds nothing, and he says so for four seconds.
TEST_F(MonsterTest, ANewbornsCorpseHoldsNothingAndHeSaysSo)
{
    BaseEnemy& newborn = meet(60, "enemy_3");
    pilot.wait(4); // It takes no click before then.
    newborn.health = 0.1f;
    while (!newborn.isDead())
        exchange(newborn);
    pilot.wait(3);
    const auto bag = db().fetch("character_inventory");
    std::vector<std::string> said;
    listen(Notifications::UI_TALKING_TEXT_SHOW, &hero(),
        [&said] { said.push_back(fmt::format("{} for {} s", hero().talker->currentText, hero().talker->showTime)); });
    pilot.click(newborn.object());
    pilot.wait(1);
    EXPECT_THAT(said, ElementsAre(fmt::format("{} for 4 s", localize("Talk: EMPTY_PHRASE"))));
    EXPECT_EQ(db().fetch("character_inventory").size(), bag.size());
    EXPECT_THAT(storedMonsters(), ElementsAre("enemy_3 dead"));
}

/// A monster is heard at each step of its fight: its idle while it waits, its cry when struck, its blow or its hard
/// blow, and its death, which ends its idle.
TEST_F(MonsterTest, AMonsterIsHeardAtEachStepOfItsFight)
{
    const struct {
        std::string kind;
        int draw;
        std::string blow;
    } cases[] = {{"enemy_1", 0, "_hit"}, {"enemy_4", 39, "_hit2"}, {"enemy_4", 40, "_hit"}};
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("{} drawing {}", test.kind, test.draw));
        pilot.restart();
        BaseEnemy& enemy = meet(60, test.kind);
        enemy.rnd = Random(seedDrawing(test.draw));
        DbObject specs = db().first("character_specs");
        specs.setDataValue("accuracy", 100);
        specs.saveValue("accuracy_factor", 1); // Every blow of his lands.
        std::set<std::string> heard;
        pilot.afterFrame = [&] {
            for (const std::string_view sound : {"_idle", "_hit", "_hit2", "_hurt", "_death"}) {
                if (Audio::get().loudnessOf(test.kind + std::string(sound)))
                    heard.insert(std::string(sound));
            }
        };
        pilot.wait(0.5f);
        EXPECT_THAT(heard, ElementsAre("_idle"));
        heard.clear();
        exchange(enemy);
        EXPECT_THAT(heard, testing::UnorderedElementsAre("_idle", "_hurt", test.blow));

        enemy.health = 0.1f;
        while (!enemy.isDead()) {
            heard.clear();
            strike(enemy);
            ASSERT_TRUE(pilot.stepUntil([&] { return enemy.isDead() || isAtEase(); }));
        }
        pilot.wait(1);
        EXPECT_THAT(heard, testing::Contains("_death"));
        heard.clear();
        pilot.wait(0.1f);
        pilot.afterFrame = {};
        EXPECT_THAT(heard, testing::Not(testing::Contains("_idle")));
    }
}

/// A swallower's newborn comes out 30 units towards the hero, and is stored there at once.
TEST_F(MonsterTest, ANewbornComesOutThirtyUnitsTowardsTheHero)
{
    BaseEnemy& swallower = meet(49, "enemy_2");
    const float x = swallower.object().localPosition.x;
    swallower.health = 0.1f;
    while (!swallower.isDead()) {
        strike(swallower);
        ASSERT_TRUE(pilot.stepUntil([&] { return swallower.isDead() || isAtEase(); }));
    }
    ASSERT_TRUE(pilot.stepUntil([] { return db().count("room_objects") == 2; }, 5));
    const DbObject newborn = db().require("room_objects", "name", "enemy_3");
    EXPECT_FLOAT_EQ(newborn.getFloat("x"), x + 30);
    EXPECT_EQ(newborn.getDataValue("room"), "left");
    EXPECT_EQ(newborn.getInt("floor_index"), 49);
    pilot.wait(4);
}

/// Between blows the runner and the eighth kind rest in a pose of their own below its chance, but never twice running.
TEST_F(MonsterTest, TheRarerRestingPoseComesBelowItsChanceAndNeverTwiceInARow)
{
    const struct {
        std::string kind;
        int draw;
        std::vector<std::string> poses;
    } cases[] = {
        {"enemy_5", 29, {"idle", "idle2", "idle"}},
        {"enemy_5", 30, {"idle2", "idle2", "idle2"}},
        {"enemy_8", 19, {"idle2", "idle", "idle2"}},
        {"enemy_8", 20, {"idle", "idle", "idle"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("{} drawing {}", test.kind, test.draw));
        pilot.restart();
        BaseEnemy& enemy = meet(60, test.kind);
        const auto& body = enemy.object().child<BaseSkeletonAnimation>("main");
        ASSERT_TRUE(pilot.stepUntil([&] { return body.animationName() != "appearance"; }, 10));
        enemy.rnd = Random(seedDrawing(test.draw, 3));
        std::vector<std::string> poses;
        for (size_t rest = 0; rest < test.poses.size(); ++rest) {
            enemy.idle();
            poses.push_back(body.animationName());
        }
        EXPECT_THAT(poses, ElementsAreArray(test.poses));
    }
}

TEST_F(MonsterTest, ARunnerHoldsTheRevolverBelowFloor30AndTheKnifeFromIt)
{
    for (const auto& [floor, weapon] : {std::pair{29, "enemy5_magnum44"}, {30, "knife"}}) {
        SCOPED_TRACE(floor);
        pilot.restart();
        const auto& body = meet(floor, "enemy_5").object().child<BaseSkeletonAnimation>("main");
        EXPECT_EQ(Path(body.getSkeletonAnimation().attachment("weapon")).filename().string(), weapon);
    }
}

/// After a blow of his that misses, the monster answers half a second later; a quick hero's extra move instead holds
/// the answer off for a second more, and then the exchange is over.
TEST_F(MonsterTest, AMissIsAnsweredHalfASecondLaterUnlessItEarnsHimAnExtraMove)
{
    for (const bool isQuick : {false, true}) {
        SCOPED_TRACE(isQuick ? "quick" : "slow");
        pilot.restart();
        BaseEnemy& enemy = meet(60, "enemy_1");
        DbObject specs = db().first("character_specs");
        specs.setDataValue("speed", 20);
        specs.saveValue("speed_factor", isQuick ? 10 : 0); // A chance of 200 or of none.
        std::ranges::fill(enemy.zonesPercents, -100.f); // Every blow of his misses.
        int frame = 0;
        std::optional<int> missedAt, answeredAt, overAt;
        listen(Notifications::HERO_ATTACK_MOMENT, &hero(), [&] { missedAt = frame; });
        pilot.afterFrame = [&] {
            ++frame;
            if (missedAt && !answeredAt && enemy.phase() == EnemyPhase::striking)
                answeredAt = frame;
            if (missedAt && !overAt && !hero().isInExchange())
                overAt = frame;
        };
        strike(enemy);
        ASSERT_TRUE(pilot.stepUntil([&] { return overAt.has_value(); }, 5));
        pilot.afterFrame = {};
        ASSERT_TRUE(missedAt);
        if (isQuick) {
            EXPECT_FALSE(answeredAt);
            EXPECT_NEAR(*overAt - *missedAt, 90, 1);
        } else {
            ASSERT_TRUE(answeredAt);
            EXPECT_NEAR(*answeredAt - *missedAt, 30, 1);
        }
    }
}

/// A newborn takes no click for its first three and a half seconds, however soon its coming out is over.
TEST_F(MonsterTest, ANewbornTakesItsFirstClickThreeAndAHalfSecondsAfterItComes)
{
    BaseEnemy& swallower = meet(49, "enemy_2");
    swallower.health = 0.1f;
    while (!swallower.isDead()) {
        strike(swallower);
        ASSERT_TRUE(pilot.stepUntil([&] { return swallower.isDead() || isAtEase(); }));
    }
    GameObject& enemies = room(49, "left").child("enemies");
    ASSERT_TRUE(pilot.stepUntil([&] { return enemies.find("enemy_3") != nullptr; }, 5));
    GameObject& newborn = *enemies.find("enemy_3");
    const std::int64_t cameAt = pilot.framesPlayed();
    const bool isTaken = pilot.stepUntil(
        [&] {
            if (isAtEase() && hero().isReadyForAttack && pilot.reach(newborn))
                pilot.click(newborn);
            return pilot.isShown("Modal/attack_zones");
        },
        6);
    ASSERT_TRUE(isTaken);
    EXPECT_NEAR(pilot.framesPlayed() - cameAt, 210, 2);
}

/// A runner that leaves him alone ends the fight 0.9 s after it sets off.
TEST_F(MonsterTest, ARunnerEndsTheFightNineTenthsOfASecondAfterItSetsOff)
{
    auto& runner = dynamic_cast<EnemyFive&>(meet(60, "enemy_5"));
    runner.goAwayChance = 101;
    std::optional<std::int64_t> fledAt;
    pilot.afterFrame = [&] {
        if (!fledAt && db().first("room_objects").getInt("floor_index") == 57)
            fledAt = pilot.framesPlayed();
    };
    strike(runner);
    ASSERT_TRUE(pilot.stepUntil([] { return !hero().fightingManager->fightingIsBegin(); }, 5));
    pilot.afterFrame = {};
    ASSERT_TRUE(fledAt);
    EXPECT_NEAR(pilot.framesPlayed() - *fledAt, 54, 1);
}

/// Each step of a fight shows in the monster's pose, and each blow that lands draws blood: its blow, its hurt and its
/// death, and each kind's own, the swallower's birth, the poisoner's death of its own poison and the runner's flight.
TEST_F(MonsterTest, EachStepOfAFightShowsInTheMonstersPose)
{
    const struct {
        std::string kind;
        int floor;
        int draw;
        int exchanges; ///< Before the last blow, if there is one.
        bool isKilled;
        std::vector<std::string> poses;
    } cases[] = {
        {"enemy_1", 60, 50, 1, true, {"idle", "hurt", "hit", "idle", "death"}},
        {"enemy_2", 49, 50, 1, true, {"idle", "hurt", "hit", "idle", "death", "stomach"}},
        {"enemy_6", 60, 0, 2, false, {"idle", "hurt", "hit", "idle", "hurt", "hit2", "dead2"}},
        {"enemy_5", 60, 0, 1, false, {"idle2", "hurt", "hit", "run", "idle2"}}, // It rests where it fled to.
        {"enemy_8", 60, 50, 1, true, {"appearance", "idle", "hurt", "hit", "idle", "death"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.kind);
        pilot.restart();
        BaseEnemy& enemy = meet(test.floor, test.kind);
        DbObject specs = db().first("character_specs");
        specs.setDataValue("accuracy", 100);
        specs.saveValue("accuracy_factor", 1); // Every blow of his lands.
        enemy.rnd = Random(seedDrawing(test.draw, 4));
        if (auto* runner = dynamic_cast<EnemyFive*>(&enemy))
            runner->goAwayChance = 101;
        const auto& body = enemy.object().child<BaseSkeletonAnimation>("main");
        const auto isBleeding = [](const GameObject& figure) {
            return figure.child("effects").child(CharacterEffectsManager::blood).isActive();
        };
        std::vector<std::string> poses;
        bool heroBleeds = false;
        bool itBleeds = false;
        pilot.afterFrame = [&] {
            if (poses.empty() || poses.back() != body.animationName())
                poses.push_back(body.animationName());
            heroBleeds = heroBleeds || isBleeding(hero().object());
            itBleeds = itBleeds || isBleeding(enemy.object());
        };
        playOut(enemy, test.exchanges, test.isKilled);
        pilot.afterFrame = {};
        EXPECT_THAT(poses, ElementsAreArray(test.poses));
        EXPECT_TRUE(heroBleeds);
        EXPECT_TRUE(itBleeds);
    }
}

/// A runner faces the way that it runs, and once in its refuge it faces as the monsters of that room do.
TEST_F(MonsterTest, ARunnerFacesTheWayItRunsAndThenAsItsRefugesMonstersDo)
{
    auto& runner = dynamic_cast<EnemyFive&>(meet(60, "enemy_5"));
    runner.goAwayChance = 101;
    const auto& body = runner.object().child<BaseSkeletonAnimation>("main");
    std::set<std::string> facings;
    float lastX = runner.object().position().x;
    pilot.afterFrame = [&] {
        const float x = runner.object().position().x;
        if (body.animationName() == "run" && x != lastX)
            facings.insert(
                fmt::format("runs {} facing {}", x > lastX ? "right" : "left", runner.object().localScale.x));
        lastX = x;
    };
    strike(runner);
    ASSERT_TRUE(pilot.stepUntil([&] { return body.animationName() == "run"; }, 5));
    ASSERT_TRUE(pilot.stepUntil([&] { return body.animationName() != "run"; }, 10));
    pilot.afterFrame = {};
    EXPECT_THAT(facings, ElementsAre("runs left facing 1", "runs right facing -1"));
    EXPECT_EQ(runner.object().parent()->parent()->path(), room(57).path());
    EXPECT_EQ(runner.object().localScale.x, 1);
}

/// A blow of exactly 1 lands: the monster reels from it, and the eighth kind breaks open once it is down to half and
/// not before; one that leaves exactly nothing fells it, and one of nothing is dodged and answered.
TEST_F(MonsterTest, ABlowOfOneLandsOneThatLeavesNothingFellsAndTheEighthKindBreaksOpenAtHalf)
{
    const struct {
        std::string kind;
        float health;
        bool lands;
        std::string pose; ///< Its first pose after the blow.
        std::string zones; ///< The eighth kind's layout after it.
    } cases[] = {
        {"enemy_1", 500, true, "hurt", "enemy_1"},
        {"enemy_1", 1, true, "death", "enemy_1"},
        {"enemy_1", 500, false, "hit", "enemy_1"},
        {"enemy_8", 502, true, "hurt", "enemy_8_1"},
        {"enemy_8", 501, true, "wounded", "enemy_8_2"}, // Down to exactly half.
        {"enemy_8", 1, true, "death", "enemy_8_1"},
        {"enemy_8", 502, false, "hit", "enemy_8_1"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("{} at {}, {}", test.kind, test.health, test.lands ? "struck" : "missed"));
        pilot.restart();
        BaseEnemy& enemy = meet(60, test.kind);
        const auto& body = enemy.object().child<BaseSkeletonAnimation>("main");
        ASSERT_TRUE(pilot.stepUntil([&] { return body.animationName() != "appearance"; }, 10));
        db().first("character_specs").saveValue("strength_factor", 0); // No critical blow.
        enemy.health = test.health;
        // His weapon's least damage, drawn, makes a blow of exactly 1.
        const float least = FightRules::blowRange(hero().model().currentWeapon()).lowest;
        std::ranges::fill(enemy.zonesDamageMods, 1 / least);
        std::ranges::fill(enemy.zonesPercents, test.lands ? 100.f : -1000.f);
        const int leastDrawn = roundToInt(least * 100);
        const int mostDrawn = roundToInt(FightRules::blowRange(hero().model().currentWeapon()).highest * 100);
        hero().fightingManager->rnd = Random(seedWhere(
            [&](Random& dice) { return dice.next(0, 100) < 95 && dice.next(leastDrawn, mostDrawn) == leastDrawn; }));
        std::vector<std::string> poses;
        pilot.afterFrame = [&] {
            if (!body.animationName().starts_with("idle") && (poses.empty() || poses.back() != body.animationName()))
                poses.push_back(body.animationName());
        };
        strike(enemy);
        ASSERT_TRUE(pilot.stepUntil([&] { return enemy.isDead() || isAtEase(); }));
        pilot.afterFrame = {};
        ASSERT_FALSE(poses.empty());
        EXPECT_EQ(poses.front(), test.pose) << fmt::format("{}", fmt::join(poses, ", "));
        EXPECT_FLOAT_EQ(enemy.health, test.lands ? test.health - 1 : test.health);
        EXPECT_EQ(enemy.zoneName, test.zones);
        if (enemy.isDead())
            pilot.wait(2);
    }
}

/// A runner holds the hero from its flight until its shadow has shrunk, and the fight is over once it has gone.
TEST_F(MonsterTest, ARunnerHoldsTheHeroWhileItsShadowShrinks)
{
    auto& runner = dynamic_cast<EnemyFive&>(meet(60, "enemy_5"));
    runner.goAwayChance = 101;
    std::optional<std::int64_t> fledAt, freedAt;
    pilot.afterFrame = [&] {
        if (!fledAt && db().first("room_objects").getInt("floor_index") == 57)
            fledAt = pilot.framesPlayed();
        if (fledAt && !freedAt && !hero().isLockedForMoving())
            freedAt = pilot.framesPlayed();
    };
    strike(runner);
    ASSERT_TRUE(pilot.stepUntil([&] { return fledAt.has_value(); }, 5));
    EXPECT_TRUE(hero().isLockedForMoving());
    EXPECT_FALSE(hero().isInExchange()) << "its own hold, not the exchange's";
    pilot.click(room(60));
    pilot.step();
    EXPECT_FALSE(hero().pathfinder->isMoving) << "a click while it runs";
    ASSERT_TRUE(pilot.stepUntil([&] { return freedAt.has_value(); }, 5));
    pilot.afterFrame = {};
    EXPECT_NEAR(*freedAt - *fledAt, 29, 2);
    ASSERT_TRUE(pilot.stepUntil([] { return !hero().fightingManager->fightingIsBegin(); }, 5));
    walkTo(60);
    EXPECT_EQ(heroPlace(), "floor_60/room_center");
}

/// A runner met for the first time runs off below its first chance of 30.
TEST_F(MonsterTest, ARunnerMetForTheFirstTimeFleesBelowThirty)
{
    for (const auto& [draw, flees] : {std::pair{29, true}, {30, false}}) {
        SCOPED_TRACE(draw);
        pilot.restart();
        auto& runner = dynamic_cast<EnemyFive&>(meet(60, "enemy_5"));
        onBlow = [&runner, draw] { runner.rnd = Random(seedDrawing(draw, 2)); };
        exchange(runner);
        onBlow = {};
        EXPECT_EQ(db().first("room_objects").getInt("floor_index"), flees ? 57 : 60);
    }
}

/// The very first rest of a monster met for the first time may already be its rarer pose.
TEST_F(MonsterTest, AMonstersFirstRestMayBeItsRarerPose)
{
    const struct {
        std::string kind;
        int draw;
        std::string pose;
    } cases[] = {
        {"enemy_5", 29, "idle"},
        {"enemy_5", 30, "idle2"},
        {"enemy_8", 19, "idle2"},
        {"enemy_8", 20, "idle"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("{} drawing {}", test.kind, test.draw));
        pilot.restart();
        std::string firstRest;
        BaseEnemy& enemy = meet(60, test.kind, [&] {
            auto* met = &room(60, "left").child<BaseEnemy>("enemies/" + test.kind);
            met->rnd = Random(seedDrawing(test.draw, 3));
            const auto* body = &met->object().child<BaseSkeletonAnimation>("main");
            // It stands in a pose of rest before its room wakes; its first choice is made as the room wakes.
            pilot.afterFrame = [met, body, &firstRest] {
                if (firstRest.empty() && met->isChecked && body->animationName().starts_with("idle"))
                    firstRest = body->animationName();
            };
        });
        ASSERT_TRUE(pilot.stepUntil([&] { return !firstRest.empty(); }, 10));
        pilot.afterFrame = {};
        EXPECT_EQ(firstRest, test.pose);
        EXPECT_FALSE(enemy.isDead());
    }
}

/// The click that starts his flight takes the monster's panel away and gives him his bag back at once; the weapons
/// changer goes as he sets off.
TEST_F(MonsterTest, HisFlightGivesBackTheBagAndPutsAwayThePanelAndTheChanger)
{
    BaseEnemy& enemy = meet(60, "enemy_1");
    exchange(enemy);
    ASSERT_FALSE(pilot.isShown("CharacterInfo/Bag"));
    ASSERT_EQ(pilot.object("UI/enemies").childCount(), 1u);
    ASSERT_TRUE(pilot.isShown("UI/WeaponsChanger"));
    SettingsManager::getI().setPassivePerk("");
    ASSERT_TRUE(pilot.stepUntil([] { return isAtEase() && hero().isReadyForAttack; }));
    pilot.click(room(60));
    ASSERT_TRUE(hero().isRunningAway());
    pilot.step();
    EXPECT_TRUE(pilot.isShown("CharacterInfo/Bag"));
    EXPECT_EQ(pilot.object("UI/enemies").childCount(), 0u);
    ASSERT_TRUE(pilot.stepUntil([] { return hero().pathfinder->isMoving; }));
    EXPECT_FALSE(pilot.isShown("UI/WeaponsChanger"));
    waitUntilHeroStands();
    EXPECT_EQ(heroPlace(), "floor_60/room_center");
}

/// However a fight ends, the weapons changer and the monster's panel go and the bag comes back; a runner that flees
/// can be neither clicked nor marked for the whole of its run, and a corpse left to search shows the hand.
TEST_F(MonsterTest, AFightThatEndsPutsAwayTheChangerAndTheMonsterKeepsOnlyTheMarkerItStillHas)
{
    const struct {
        std::string kind;
        bool isKilled; ///< Or it runs off.
    } cases[] = {{"enemy_1", true}, {"enemy_5", false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.kind);
        pilot.restart();
        BaseEnemy& enemy = meet(60, test.kind);
        auto* runner = dynamic_cast<EnemyFive*>(&enemy);
        if (runner)
            runner->goAwayChance = 0;
        exchange(enemy); // The fight is on.
        ASSERT_TRUE(pilot.isShown("UI/WeaponsChanger"));
        ASSERT_FALSE(pilot.isShown("CharacterInfo/Bag"));
        ASSERT_EQ(pilot.object("UI/enemies").childCount(), 1u);
        ASSERT_TRUE(enemy.clickZone->isActive);
        ASSERT_EQ(enemy.clickZone->cursorState, "attack");
        if (runner)
            runner->goAwayChance = 101;
        else
            enemy.health = 0.1f;
        strike(enemy);
        if (runner) {
            const Pathfinder& legs = runner->object().require<Pathfinder>();
            ASSERT_TRUE(pilot.stepUntil([&] { return legs.isMoving; }));
            int framesRun = 0;
            int framesMarked = 0;
            ASSERT_TRUE(pilot.stepUntil([&] {
                ++framesRun;
                framesMarked += enemy.clickZone->isActive || pilot.reach(enemy.object()) ? 1 : 0;
                return !legs.isMoving;
            }));
            EXPECT_GT(framesRun, 30); // It is seen on its way.
            EXPECT_EQ(framesMarked, 0);
        }
        ASSERT_TRUE(pilot.stepUntil(&MonsterTest::isAtEase));
        pilot.wait(2);
        EXPECT_FALSE(hero().fightingManager->fightingIsBegin());
        EXPECT_FALSE(pilot.isShown("UI/WeaponsChanger"));
        EXPECT_TRUE(pilot.isShown("CharacterInfo/Bag"));
        EXPECT_EQ(pilot.object("UI/enemies").childCount(), 0u);
        EXPECT_EQ(enemy.isDead(), test.isKilled);
        EXPECT_EQ(enemy.clickZone->isActive, test.isKilled);
        EXPECT_EQ(enemy.clickZone->cursorState, test.isKilled ? "hand" : "attack");
    }
}

/// A flight towards a locked door goes nowhere: once the parting blows are over he stays, and turns back to the monster
/// if it is still there; if it died or ran off meanwhile, the fight is over, his weapon goes back and the music with
/// it, and the next click walks him out.
TEST_F(MonsterTest, AFlightTowardsALockedDoorLeavesHimWhereHeWasFightingOnOnlyIfTheMonsterIsStillThere)
{
    const struct {
        std::string kind;
        int draw;
        bool isFightLeft;
    } cases[] = {
        {"enemy_1", 0, true}, {"enemy_6", 19, false}, // It dies of its poisoned parting blow.
        {"enemy_5", 0, false}, // It runs off with its parting blow.
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.kind);
        pilot.restart();
        BaseEnemy& enemy
            = meet(60, test.kind, [this] { room(60, "right").require<AreaClick>().changeLocked(true, ""); });
        beginFightToFlee(enemy, test.draw);
        pilot.click(room(60, "right"));
        ASSERT_TRUE(hero().isRunningAway());
        ASSERT_TRUE(pilot.stepUntil([] { return !hero().isGoAway(); }, 10));
        pilot.wait(2);

        EXPECT_EQ(heroPlace(), "floor_60/room_left");
        EXPECT_FALSE(hero().pathfinder->isMoving);
        EXPECT_TRUE(hero().animationGraphix->isFlippedX) << "he faces the monster's side again";
        EXPECT_EQ(pilot.isShown("UI/WeaponsChanger"), test.isFightLeft);
        EXPECT_EQ(hero().weaponsControl->isInHand(), test.isFightLeft);
        EXPECT_EQ(hero().currentGlobalTrack, test.isFightLeft ? "fighting" : "gameplay");
        if (test.isFightLeft) {
            EXPECT_TRUE(hero().isReadyForAttack);
            continue;
        }
        walkTo(60);
        EXPECT_EQ(heroPlace(), "floor_60/room_center");
    }
}

/// Each kind's own turn of a fight is heard: the runner's flight, the swallower's birth and the eighth kind's
/// entrance.
TEST_F(MonsterTest, EachKindsOwnTurnIsHeard)
{
    const struct {
        std::string kind;
        int floor;
        bool isKilled;
        std::string sound;
    } cases[] = {
        {"enemy_5", 60, false, "enemy_5_run"},
        {"enemy_2", 49, true, "enemy_2_stomach"},
        {"enemy_8", 60, false, "enemy_8_appearance"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.kind);
        pilot.restart();
        bool isHeard = false;
        pilot.afterFrame = [&] { isHeard = isHeard || Audio::get().loudnessOf(test.sound).has_value(); };
        BaseEnemy& enemy = meet(test.floor, test.kind);
        enemy.rnd = Random(seedDrawing(50, 4));
        if (auto* runner = dynamic_cast<EnemyFive*>(&enemy))
            runner->goAwayChance = 101;
        playOut(enemy, 1, test.isKilled);
        pilot.afterFrame = {};
        EXPECT_TRUE(isHeard);
    }
}

/// A runner in flight covers 560 units a second, frame after frame; only the frames that end at a turn or at its
/// refuge fall short.
TEST_F(MonsterTest, ARunnerFleesAtFiveHundredAndSixtyUnitsASecond)
{
    auto& runner = dynamic_cast<EnemyFive&>(meet(60, "enemy_5"));
    runner.goAwayChance = 30;
    onBlow = [&] { runner.rnd = Random(seedDrawing(29, 2)); };
    std::vector<float> steps;
    Vec2 last = runner.object().position().xy();
    pilot.afterFrame = [&] {
        const Vec2 now = runner.object().position().xy();
        if (now != last)
            steps.push_back(std::hypot(now.x - last.x, now.y - last.y));
        last = now;
    };
    exchange(runner);
    pilot.step(30);
    pilot.afterFrame = {};
    ASSERT_GE(steps.size(), 10u) << "it ran off";
    std::ranges::sort(steps);
    constexpr float perFrame = 560.f / 60;
    EXPECT_NEAR(steps[steps.size() / 2], perFrame, 0.01f) << "most frames";
    EXPECT_NEAR(steps.back(), perFrame, 0.01f) << "no frame runs further";
}

} // namespace
} // namespace vantor
