#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "core/services/AchievementsManager.h"
#include "hotel/progression/ExperienceManager.h"
#include "support/HouseTest.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Each achievement from a state just short of it, and then the step that earns it. The platform names an
/// achievement only the first time that it is earned, whatever runs and deaths come between.
class AchievementsTest : public HouseTest {
protected:
    void SetUp() override
    {
        HouseTest::SetUp();
        AchievementsManager::getI().authenticate();
        AchievementsManager::getI().onUnlockNotice.add(
            &watcher, [this](const std::string& key) { earned.push_back(key); });
    }

    void doubleClick(std::string_view path)
    {
        pilot.click(path);
        pilot.click(path);
    }

    std::vector<std::string> takeEarned() { return std::exchange(earned, {}); }

    static void setCounter(std::string_view name, int value)
    {
        db().require("achievement_vars", "name", name).saveValue("value", value);
    }

    Object watcher;
    std::vector<std::string> earned;
};

TEST_F(AchievementsTest, DeathsCountAcrossRunsAndOneNearTheEndCounts)
{
    struct Death {
        int before;
        int floor;
        std::vector<std::string> earned;
    };
    const std::vector<Death> deaths = {
        {0, 10, {"achievement_19"}},
        {1, 9, {"achievement_36"}},
        {18, 50, {}},
        {19, 1, {"achievement_40"}},
        {98, 50, {}},
        {99, 80, {"achievement_46"}},
    };
    for (const Death& death : deaths) {
        setCounter("death_count", death.before);
        db().first("character").saveValue("floor_name", floorNameOf(death.floor));
        Scenes::load("Death");
        pilot.step(3);
        EXPECT_EQ(pilot.text("DeathMenu/floor"), std::to_string(death.floor));
        EXPECT_EQ(takeEarned(), death.earned) << death.before + 1 << " deaths, on floor " << death.floor;
        EXPECT_EQ(db().require("achievement_vars", "name", "death_count").getInt("value"), death.before + 1);
    }
}

TEST_F(AchievementsTest, OnlyTheAntidoteEarnsItsAchievementAndCuresThePoison)
{
    giveItem("small_med");
    giveItem("antidote", 2);
    db().first("character").saveValue("is_poison", true);
    loadHouse();
    pilot.click("CharacterInfo/Bag");
    doubleClick("ITEMS/small_med");
    EXPECT_THAT(takeEarned(), IsEmpty());
    EXPECT_TRUE(hero().model().isPoison());
    doubleClick("ITEMS/antidote");
    EXPECT_THAT(takeEarned(), ElementsAre("achievement_3"));
    EXPECT_FALSE(hero().model().isPoison());
    doubleClick("ITEMS/antidote");
    EXPECT_EQ(countInBag("antidote"), 0);
    EXPECT_THAT(takeEarned(), IsEmpty()) << "it was earned already";
}

TEST_F(AchievementsTest, TheSeventhLevelAndNotTheSixth)
{
    db().first("character_specs").saveValue("level_num", 5);
    loadHouse();
    for (const int level : {6, 7}) {
        DbObject specs = hero().model().getSpecs();
        specs.saveValue("experience_points", specs.getInt("experience_points_max"));
        ExperienceManager::getI().addExperience(0);
        ASSERT_EQ(hero().model().getSpecs().getInt("level_num"), level);
        EXPECT_EQ(takeEarned(), level == 7 ? std::vector<std::string>{"achievement_33"} : std::vector<std::string>{});
    }
}

TEST_F(AchievementsTest, EachBestUpgradeOfTheHomeAtItsOwnLevel)
{
    struct Upgrade {
        std::string_view part;
        int below;
        int best;
        std::string_view achievement;
    };
    loadHouse();
    for (const Upgrade& upgrade : {Upgrade{"table", 3, 4, "achievement_26"}, Upgrade{"bed", 2, 3, "achievement_21"},
             Upgrade{"door", 2, 3, "achievement_11"}}) {
        DbObject levels = db().first("home_progress");
        levels.saveValue(upgrade.part, upgrade.below);
        post(Notifications::REFRESH_HOME);
        EXPECT_THAT(takeEarned(), IsEmpty()) << upgrade.part;
        levels.saveValue(upgrade.part, upgrade.best);
        post(Notifications::REFRESH_HOME);
        EXPECT_THAT(takeEarned(), ElementsAre(upgrade.achievement)) << upgrade.part;
    }
}

TEST_F(AchievementsTest, TheFiftiethFloorOnTheWayDown)
{
    emptyTower();
    placeHero(51);
    loadHouse();
    walkTo(51, "left");
    EXPECT_THAT(takeEarned(), IsEmpty());
    walkTo(50, "left");
    EXPECT_THAT(takeEarned(), ElementsAre("achievement_35"));
}

} // namespace
} // namespace vantor
