#include "core/Numbers.h"
#include "core/catalogs/EnemiesManager.h"
#include "core/db/DbManager.h"
#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "core/localization/LanguageManager.h"
#include "core/saves/SavesManager.h"
#include "core/saves/SettingsManager.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "hotel/enemies/BaseEnemy.h"
#include "hotel/fight/FightingManager.h"
#include "hotel/hero/Perks.h"
#include "hotel/objects/TradingMachine.h"
#include "hotel/progression/ClaimRewardConfigManager.h"
#include "support/Dice.h"
#include "support/HouseTest.h"
#include "support/Strike.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// The notices that rise over the hero and over the monsters, as the player reads them.
class NoticesTest : public HouseTest {
protected:
    /// From now on, every notice that rises, in order: "over him: +12 exp", "over it: miss", "over him: lost glue".
    void watchNotices()
    {
        const auto takeNew = [this](bool isWatched) {
            GameObject* ui = Scenes::at("UI");
            if (!ui || !Character::getInstance())
                return;
            for (GameObject* notice : ui->children()) {
                const bool isNotice = std::ranges::count(noticeKinds, notice->name()) > 0;
                if (!isNotice || std::ranges::count(seen, notice, &Ref<GameObject>::get) > 0)
                    continue;
                seen.emplace_back(*notice);
                if (isWatched)
                    notices.push_back(describe(*notice));
            }
        };
        takeNew(false); // Those still rising are older.
        pilot.afterFrame = [takeNew] { takeNew(true); };
    }

    /// In the left room of floor 60 with that monster, which outlasts the test, facing a hero who outlasts it, whose
    /// blows all land and never strike hard, whom every blow of the monster's reaches and never hard, who never earns
    /// an extra move and whom nothing strikes first.
    BaseEnemy& meet(const std::string& kind)
    {
        emptyTower();
        putMonster(fightFloor, "left", kind).saveValue("state", EnemyState::live);
        placeHero(fightFloor);
        outlastAnyFight();
        SettingsManager::getI().setPassivePerk(Perks::noRetreat);
        loadHouse();
        setSkills({{"accuracy", 100}, {"strength", 0}, {"speed", 0}, {"dexterity", -100}});
        setMonstersCritical(0);
        walkTo(fightFloor, "left");
        auto& enemy = room(fightFloor, "left").child<BaseEnemy>("enemies/" + kind);
        enemy.health = enemy.baseHealth = 1000;
        return enemy;
    }

    /// Each a chance in percent: a factor of -1 for one below 0, as no save holds a skill below 0.
    static void setSkills(const std::vector<std::pair<const char*, int>>& skills)
    {
        DbObject specs = db().first("character_specs");
        for (const auto& [skill, value] : skills) {
            specs.setDataValue(skill, std::abs(value));
            specs.setDataValue(fmt::format("{}_factor", skill), value < 0 ? -1 : 1);
        }
        specs.save();
    }

    static void setMonstersCritical(int percent)
    {
        db().require("random_generation_vars", "name", "enemy_crit_percent").saveValue("value", percent);
    }

    static bool isAtEase() { return !hero().isInExchange() && !hero().isLockedForMoving(); }

    /// His blow at the monster and its answer.
    void exchange(BaseEnemy& enemy)
    {
        strikeOnce(pilot, enemy);
        ASSERT_TRUE(pilot.stepUntil(&NoticesTest::isAtEase));
    }

    std::vector<std::string> notices;

private:
    static constexpr int fightFloor = 60;
    static constexpr std::array<std::string_view, 4> noticeKinds{
        "damage_text", "info_text", "poison_text", "lost_item"};

    static std::string describe(const GameObject& notice)
    {
        const bool isOverHim = std::abs(notice.position().x - hero().object().position().x) < 1;
        const std::string over = isOverHim ? "over him" : "over it";
        if (notice.name() == "lost_item")
            return fmt::format("{}: lost {}", over, notice.child<Sprite>("item").spriteName());
        const std::string kind = notice.name() == "poison_text" ? "poison " : "";
        return fmt::format("{}: {}{}", over, kind, notice.child<Label>("text").text);
    }

    std::vector<Ref<GameObject>> seen;
};

/// Each blow's number is what it took, or "miss"; a hard blow says so over whoever struck it, and so does the extra
/// move of a quick hero, which the monster does not answer.
TEST_F(NoticesTest, EachBlowShowsWhatItTookAndWhatWasSpecialAboutIt)
{
    const struct {
        std::string_view what;
        std::vector<std::pair<const char*, int>> skills;
        int monstersCritical;
        std::vector<std::string> expected; ///< "{his}" and "{its}" stand for the damage that each took.
    } cases[] = {
        {"both land", {}, 0, {"over it: -{its}", "over him: -{his}"}},
        {"he misses", {{"accuracy", -100}}, 0, {"over it: miss", "over him: -{his}"}},
        {"it misses", {{"dexterity", 100}}, 0, {"over it: -{its}", "over him: miss"}},
        {"he strikes hard", {{"strength", 100}}, 0, {"over him: powerful_blow", "over it: -{its}", "over him: -{his}"}},
        {"it strikes hard", {}, 100, {"over it: -{its}", "over it: powerful_blow", "over him: -{his}"}},
        {"he is quick", {{"speed", 100}}, 0, {"over it: -{its}", "over him: extra_turn"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        pilot.restart();
        notices.clear();
        BaseEnemy& enemy = meet("enemy_1");
        setSkills(test.skills);
        setMonstersCritical(test.monstersCritical);
        const float hisHealth = hero().model().health();
        const float itsHealth = enemy.health;
        watchNotices();
        exchange(enemy);
        pilot.afterFrame = {};
        setSkills({{"accuracy", 0}, {"dexterity", 0}}); // As a save may hold them, for the next start.

        std::vector<std::string> expected;
        for (std::string line : test.expected) {
            for (const auto& [mark, taken] : {std::pair{"{his}", hisHealth - hero().model().health()},
                     std::pair{"{its}", itsHealth - enemy.health}}) {
                if (const size_t at = line.find(mark); at != std::string::npos)
                    line.replace(at, std::string_view(mark).size(), floatText(roundToTenth(taken)));
            }
            for (const std::string_view key : {"miss", "powerful_blow", "extra_turn"}) {
                if (const size_t at = line.find(key); at != std::string::npos)
                    line.replace(at, key.size(), localize(key));
            }
            expected.push_back(line);
        }
        EXPECT_THAT(notices, ElementsAreArray(expected));
    }
}

/// A death earns the points that rise over him, and a level that they fill says so a second later. A poisoner's
/// poisoned blow says that he is poisoned, in the poison's own colours.
TEST_F(NoticesTest, OverHimRiseTheExperienceOfAKillItsLevelAndThePoison)
{
    const struct {
        std::string kind;
        bool fillsLevel;
        std::vector<std::string> overHim; ///< "{gain}" stands for the points earned.
    } cases[] = {
        {"enemy_1", false, {"+{gain} exp"}},
        {"enemy_1", true, {"+{gain} exp", "New level!"}},
        {"enemy_6", false, {"-{his}", "poison Poisoned!", "+{gain} exp"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("{}, filling the level: {}", test.kind, test.fillsLevel));
        pilot.restart();
        notices.clear();
        BaseEnemy& enemy = meet(test.kind);
        const bool isPoisoner = test.kind == "enemy_6";
        const int gain = roundToInt(
            EnemiesManager::getI().require(test.kind).getFloat("exp") / SavesManager::getI().currentDifficultyKoeff());
        DbObject specs = db().first("character_specs");
        specs.setDataValue("experience_points", 0);
        specs.saveValue("experience_points_max", test.fillsLevel ? gain : gain + 1);
        if (isPoisoner) {
            enemy.rnd = Random(seedDrawing(19, 2)); // Its first blow is never poisoned; the second is, and kills it.
            exchange(enemy);
        } else {
            enemy.health = 0.1f;
        }
        const float health = hero().model().health();
        watchNotices();
        strikeOnce(pilot, enemy);
        pilot.wait(3);
        pilot.afterFrame = {};
        ASSERT_TRUE(enemy.isDead());

        std::vector<std::string> expected;
        for (const std::string& line : test.overHim) {
            const std::string word = line.starts_with("+") ? localize("exp") : line.starts_with("-") ? "" : line;
            const std::string shown = line.starts_with("+") ? fmt::format("+{} {}", gain, word)
                : line.starts_with("-")       ? "-" + floatText(roundToTenth(health - hero().model().health()))
                : line.starts_with("poison ") ? "poison " + localize(line.substr(7))
                                              : localize(line);
            expected.push_back("over him: " + shown);
        }
        std::vector<std::string> overHim;
        std::ranges::copy_if(notices, std::back_inserter(overHim),
            [](const std::string& notice) { return notice.starts_with("over him"); });
        EXPECT_THAT(overHim, ElementsAreArray(expected));
        setSkills({{"accuracy", 0}, {"dexterity", 0}});
    }
}

/// What he pays with rises from him as its picture.
TEST_F(NoticesTest, ACoinPaidRisesFromHimAsItsPicture)
{
    emptyTower();
    putObject(50, "right", "vending_food", 200);
    placeHero(50, "right");
    giveItem("coin");
    loadHouse();
    watchNotices();
    room(50, "right").child<TradingMachine>("items/vending_food").Pay();
    pilot.step();
    EXPECT_THAT(notices, ElementsAre("over him: lost coin"));
}

/// The extra move that a quick hero earns lasts a second from its notice, and the exchange then ends unanswered.
TEST_F(NoticesTest, AnExtraMoveLastsASecond)
{
    BaseEnemy& enemy = meet("enemy_1");
    setSkills({{"speed", 100}});
    watchNotices();
    const std::string extraMove = "over him: " + localize("extra_turn");
    int framesSinceNotice = 0;
    const auto watch = pilot.afterFrame;
    pilot.afterFrame = [&] {
        watch();
        if (std::ranges::count(notices, extraMove) > 0 && hero().isInExchange())
            ++framesSinceNotice;
    };
    strikeOnce(pilot, enemy);
    ASSERT_TRUE(pilot.stepUntil(&NoticesTest::isAtEase));
    pilot.afterFrame = {};
    ASSERT_THAT(notices, testing::Contains(extraMove));
    EXPECT_NEAR(framesSinceNotice, 60, 1);
    setSkills({{"dexterity", 0}});
}

/// A claimed reward of experience gives its points as a kill's are given, through the difficulty's factor, down to a
/// single point; one of no points or fewer gives none, and nothing rises over him.
TEST_F(NoticesTest, AnExperienceRewardGivesEvenASinglePointAndNothingBelowIt)
{
    ClaimRewardConfigManager::getI() = ClaimRewardConfigManager(R"(<claim_reward_config><offer_pool>
        <reward type="experience" amount="1" weight="1"/>
        <reward type="experience" amount="0" weight="1"/>
        <reward type="experience" amount="-1" weight="1"/>
        </offer_pool></claim_reward_config>)");
    emptyTower();
    loadHouse();
    for (const std::string_view difficulty : {"0", "2", "4"}) {
        SavesManager::getI().difficultyLevelChanged(difficulty);
        for (const auto& [label, gain] : {std::pair{"+1 Experience", 1}, {"+0 Experience", 0}, {"-1 Experience", 0}}) {
            SCOPED_TRACE(fmt::format("difficulty {}, {}", difficulty, label));
            DbObject specs = db().first("character_specs");
            specs.setDataValue("level_num", 1);
            specs.saveValue("experience_points", 0);
            post(Notifications::UI_SHOW_CLAIM_REGULAR_REWARD);
            pilot.step();
            std::string slot;
            for (int at = 1; at <= 3; ++at) {
                if (const std::string path = fmt::format("claim_reward_window/reward_{}", at);
                    pilot.text(path + "/label") == label)
                    slot = path;
            }
            ASSERT_FALSE(slot.empty());
            notices.clear();
            watchNotices();
            pilot.click(slot);
            pilot.wait(0.5f);
            pilot.afterFrame = {};
            EXPECT_EQ(db().first("character_specs").getInt("experience_points"), gain);
            if (gain > 0) {
                EXPECT_THAT(notices, ElementsAre(fmt::format("over him: +{} {}", gain, localize("exp"))));
            } else {
                EXPECT_THAT(notices, testing::IsEmpty());
            }
        }
    }
}

} // namespace
} // namespace vantor
