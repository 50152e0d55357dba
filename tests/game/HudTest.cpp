/*
 * Checks that the hero's panel and the bars near it draw what the model and the stored records
 * hold. The fixture places the hero at home, and each test loads the house itself, so a test can
 * first write records that the house must start with. After that a test changes the model or the
 * experience, posts a notification where one is needed, and reads texts, bars and sprites back
 * through the pilot. Time passes only as the pilot steps or waits, which the checks on fading
 * texts rely on.
 */
#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/Sprite.h"
#include "engine/widgets/ProgressBar.h"
#include "hotel/hero/Character.h"
#include "hotel/progression/ExperienceManager.h"
#include "support/HouseTest.h"

namespace vantor {
namespace {

class HudTest : public HouseTest {
protected:
    // Stops short of loading the house: two of the tests write to the store first, and those
    // values must be there when the panel is first drawn.
    void SetUp() override
    {
        HouseTest::SetUp();
        placeHero(homeFloorNumber);
    }

    static void tellTheDisplay() { post(Notifications::UPDATE_CHARACTER_STATS); }

    // Gives "" for a hidden text, so that one comparison covers both whether a change is told and
    // what it says.
    std::string change(std::string_view gauge) const
    {
        const std::string path = fmt::format("CharacterInfo/{}/change", gauge);
        return pilot.isShown(path) ? pilot.text(path) : "";
    }

    /// How far the change text stands above its number.
    float rise(std::string_view gauge) const
    {
        return pilot.object(fmt::format("CharacterInfo/{}/change", gauge)).localPosition.y
            - pilot.object(fmt::format("CharacterInfo/{}/bar/text", gauge)).localPosition.y;
    }

    float share(std::string_view bar) const { return pilot.object(bar).require<ProgressBar>().value(); }
};

TEST_F(HudTest, EachGaugeTellsAChangeOnceForItsOwnTimeAndNothingAtTheStart)
{
    loadHouse();
    EXPECT_EQ(change("health"), "") << "the first draw is no change";
    EXPECT_EQ(change("food"), "");

    hero().model().setHealth(87.5f);
    hero().model().setFood(40);
    tellTheDisplay();
    EXPECT_EQ(change("health"), "-12.5");
    EXPECT_EQ(change("food"), "-60");
    EXPECT_EQ(pilot.text("CharacterInfo/health/bar/text"), "87.5 / 100");
    EXPECT_FLOAT_EQ(share("CharacterInfo/health/bar"), 0.875f);
    EXPECT_TRUE(pilot.object("CharacterInfo/health/icon").require<Animator>().isPlaying());
    // Each floats off its number, health up and food down, and stops a little way off.
    EXPECT_FLOAT_EQ(rise("health"), 20);
    EXPECT_FLOAT_EQ(rise("food"), -20);
    pilot.wait(1.4f);
    EXPECT_NEAR(rise("health"), 30, 0.5f);
    EXPECT_NEAR(rise("food"), -30, 0.5f);
    // The change counts from the value last told, not from a full gauge: 52.25 - 40 gives +12.25.
    hero().model().setFood(52.25f);
    tellTheDisplay();
    EXPECT_EQ(change("food"), "+12.25");
    pilot.wait(0.4f);
    EXPECT_EQ(change("health"), "-12.5") << "it stays for two seconds";
    EXPECT_EQ(change("food"), "+12.25") << "the new change starts its own time";
    pilot.wait(0.3f);
    EXPECT_EQ(change("health"), "");
    pilot.wait(1.2f);
    EXPECT_EQ(change("food"), "");

    tellTheDisplay();
    EXPECT_EQ(change("health"), "") << "the same values are no change";
    EXPECT_EQ(change("food"), "");
}

TEST_F(HudTest, TheLevelUpMarkStandsWhileSkillPointsAreFree)
{
    DbObject specs = db().first("character_specs");
    specs.setDataValue("free_skill_points", 0);
    specs.setDataValue("experience_points", 0);
    specs.saveValue("experience_points_max", 1000);
    loadHouse();
    EXPECT_FALSE(pilot.isShown("CharacterInfo/Bag/level_up"));

    ExperienceManager::getI().addExperience(1);
    EXPECT_FALSE(pilot.isShown("CharacterInfo/Bag/level_up")) << "no level yet";
    // One point short of the 1000 that the level needs, so the next single point brings it, and
    // with it four free skill points.
    hero().model().getSpecs().saveValue("experience_points", 999);
    ExperienceManager::getI().addExperience(1);
    ASSERT_EQ(hero().model().getSpecs().getInt("free_skill_points"), 4);
    EXPECT_TRUE(pilot.isShown("CharacterInfo/Bag/level_up"));

    pilot.click("CharacterInfo/Bag");
    pilot.click("Inventory/tabs/skills");
    // Spends three of the four points; the mark must outlast these and go with the fourth.
    for (int point = 0; point < 3; ++point)
        pilot.click("CharacterSpecifications/strength/plus");
    EXPECT_TRUE(pilot.isShown("CharacterInfo/Bag/level_up")) << "one point is left";
    pilot.click("CharacterSpecifications/strength/plus");
    EXPECT_FALSE(pilot.isShown("CharacterInfo/Bag/level_up"));
}

// Each stored value exceeds its maximum: health 80 of 50, experience 300 of 200, room service 90
// of 35. Unclamped, the health bar would read 1.6.
TEST_F(HudTest, NoBarFillsBeyondItsEnd)
{
    DbObject character = db().first("character");
    character.setDataValue("max_health", 50);
    character.saveValue("health", 80);
    DbObject specs = db().first("character_specs");
    specs.setDataValue("experience_points", 300);
    specs.setDataValue("experience_points_max", 200);
    specs.saveValue("claim_reward_progress", 90);
    loadHouse();
    tellTheDisplay();

    EXPECT_FLOAT_EQ(share("CharacterInfo/health/bar"), 1);
    EXPECT_FLOAT_EQ(share("panel/bar"), 1);
    EXPECT_EQ(pilot.text("panel/bar/text"), "35/35");
    pilot.click("CharacterInfo/Bag");
    pilot.click("Inventory/tabs/skills");
    EXPECT_FLOAT_EQ(share("CharacterSpecifications/experience"), 1);
}

TEST_F(HudTest, TheFaceShowsHungerAndWoundsInThreeGrades)
{
    loadHouse();
    struct Case {
        float food, health;
        // The first digit after the hero's name grades hunger, the second wounds; with both at 0
        // the plain name stands. Food 10 with health 9.5 gives 1_2, since ten itself is still the
        // middle grade.
        std::string_view face;
    };
    // Below ten is the worst grade, below thirty the middle one; thirty itself is well.
    for (const Case c :
        {Case{100, 100, "avatar_hero_1"}, Case{30, 30, "avatar_hero_1"}, Case{29.5f, 100, "avatar_hero_1_1_0"},
            Case{100, 29.5f, "avatar_hero_1_0_1"}, Case{10, 9.5f, "avatar_hero_1_1_2"},
            Case{9.5f, 10, "avatar_hero_1_2_1"}, Case{0, 100, "avatar_hero_1_2_0"}}) {
        hero().model().setFood(c.food);
        hero().model().setHealth(c.health);
        tellTheDisplay();
        EXPECT_EQ(pilot.object("CharacterInfo/avatar").require<Sprite>().spriteName(), c.face)
            << "food " << c.food << ", health " << c.health;
    }
}

/// The poison mark shows while he is poisoned, and each step that the poison costs him makes it pulse.
TEST_F(HudTest, ThePoisonMarkPulsesAtEachStepThatThePoisonCosts)
{
    loadHouse();
    // The healthy round comes first and gets the same notification, which must not bring up the
    // mark by itself.
    for (const bool isPoisoned : {false, true}) {
        SCOPED_TRACE(isPoisoned);
        hero().model().setIsPoison(isPoisoned);
        pilot.wait(1);
        post(Notifications::HUNGER_ITERATION);
        pilot.step();
        ASSERT_EQ(pilot.isShown("CharacterInfo/poison"), isPoisoned);
        if (isPoisoned) {
            EXPECT_TRUE(pilot.object("CharacterInfo/poison/icon").require<Animator>().isPlaying());
        }
    }
}

} // namespace
} // namespace vantor
