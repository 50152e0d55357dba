/*
 * Drives the game through its pilot to check the notice that an unlocked achievement raises and
 * the screen that lists them all. Tests unlock achievements directly, then read the texts,
 * positions and opacities of the named objects. Rows are called achievement_1 to achievement_46,
 * and the expectations tie WeaponCrafted to row 5 and FirstDeath to row 19. The screen takes in
 * unlocks and the language when it opens, so tests set these up before clicking the button.
 */
#include "core/db/DbManager.h"
#include "core/localization/LanguageManager.h"
#include "core/services/AchievementsManager.h"
#include "engine/input/BoxCollider.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollArea.h"
#include "hotel/building/Pathfinder.h"
#include "hotel/hero/Character.h"
#include "support/PilotTest.h"

namespace vantor {
namespace {

constexpr std::string_view plate = "AchievementNotice/plate";

class AchievementNoticeTest : public PilotTest {
protected:
    void SetUp() override
    {
        pilot.waitForScene("main_menu");
        db().first("settings").saveValue("tutorial", false);
    }

    /// The names that the notice shows, one after another, until it is gone.
    std::vector<std::string> namesShown()
    {
        // The outer wait ends the loop once no plate appears within its limit. The inner one holds
        // until the plate goes or its name changes, because a queued notice may replace the text
        // without the plate being hidden in between. Two notices of the same name in direct
        // succession would therefore be read as one.
        std::vector<std::string> names;
        while (pilot.stepUntil([this] { return pilot.isShown(plate); }, 1)) {
            names.push_back(pilot.text("AchievementNotice/plate/name"));
            EXPECT_TRUE(pilot.stepUntil(
                [this, &names] {
                    return !pilot.isShown(plate) || pilot.text("AchievementNotice/plate/name") != names.back();
                },
                6));
        }
        return names;
    }
};

TEST_F(AchievementNoticeTest, EachFirstUnlockIsNamedInTurnInThePlayersLanguageAndOnlyOnce)
{
    // All three unlocks come before the next frame, so the notices have to queue; the repeated one
    // must not join them.
    unlockAchievement(Achievement::WeaponCrafted);
    unlockAchievement(Achievement::BareHandedKill);
    unlockAchievement(Achievement::WeaponCrafted);
    EXPECT_THAT(namesShown(), testing::ElementsAre("Tools of the Trade", "Manual Labour"));
    unlockAchievement(Achievement::BareHandedKill);
    EXPECT_THAT(namesShown(), testing::IsEmpty()) << "it was unlocked already";

    pilot.restart();
    pilot.waitForScene("main_menu");
    LanguageManager::Instance().ChangeLanguage("de");
    unlockAchievement(Achievement::EveryFloorPowered);
    EXPECT_THAT(namesShown(), testing::ElementsAre(localize("achievement_name: achievement_2")));
    EXPECT_EQ(pilot.text("AchievementNotice/plate/heading"), "Erfolg freigeschaltet");
}

TEST_F(AchievementNoticeTest, PlayGoesOnUnderTheNoticeInTheHouse)
{
    pilot.newGame();
    unlockAchievement(Achievement::AntidoteTaken);
    pilot.step();
    ASSERT_TRUE(pilot.isShown(plate));
    // The click has to reach the room although the plate is up, so the notice may neither swallow
    // the pointer nor pause the house.
    pilot.click("floor_99/room_center");
    pilot.step(10);
    EXPECT_TRUE(hero().pathfinder->isMoving);
    EXPECT_TRUE(pilot.isShown(plate)) << "the hero walks while it is shown";
    EXPECT_TRUE(pilot.stepUntil([] { return !hero().pathfinder->isMoving; }));
    EXPECT_EQ(hero().model().floorName(), "floor_99");
}

TEST_F(AchievementNoticeTest, TheScreenCountsWhatWasEarnedAndListsEachInTwoColumns)
{
    unlockAchievement(Achievement::WeaponCrafted);
    unlockAchievement(Achievement::FirstDeath);
    pilot.click("achievements");
    EXPECT_EQ(pilot.text("achievements_menu/count"), "2 / 46");
    const GameObject& rows = pilot.object("achievements_menu/list/content");
    ASSERT_EQ(rows.children().size(), 46u);
    const auto row = [&](int number) -> const GameObject& { return rows.child(fmt::format("achievement_{}", number)); };
    // Odd numbers stand in the left column and even ones 420 to the right. Lines are 76 apart and
    // the first is centred half of that below the top: -38, then -114.
    EXPECT_EQ(row(1).localPosition.xy(), Vec2(0, -38));
    EXPECT_EQ(row(2).localPosition.xy(), Vec2(420, -38));
    EXPECT_EQ(row(3).localPosition.xy(), Vec2(0, -114));
    EXPECT_EQ(row(5).child("medal").opacity, 1);
    EXPECT_EQ(row(19).child("medal").opacity, 1);
    EXPECT_EQ(row(1).child("medal").opacity, 0.15f);
}

TEST_F(AchievementNoticeTest, TheScreenDimsWhatIsStillToEarnAndScrollsToItsLastRow)
{
    unlockAchievement(Achievement::FirstDeath);
    pilot.click("achievements");
    const GameObject& rows = pilot.object("achievements_menu/list/content");
    const GameObject& earned = rows.child("achievement_19");
    const GameObject& toEarn = rows.child("achievement_1");
    EXPECT_EQ(earned.opacity, 1);
    EXPECT_LT(toEarn.opacity, 1);
    EXPECT_GT(toEarn.opacity, toEarn.child("medal").opacity) << "its text can still be read";

    const float pitch = rows.child("achievement_1").localPosition.y - rows.child("achievement_3").localPosition.y;
    // Rounds up, so that an odd last row would still get its line. For 46 rows that is 23 lines,
    // and 23 * 76 = 1748 of content.
    const auto lines = static_cast<float>((rows.childCount() + 1) / 2);
    EXPECT_EQ(pilot.object("achievements_menu/list").require<ScrollArea>().contentLength(), lines * pitch);
}

TEST_F(AchievementNoticeTest, TheScreenReadsAfreshEachTimeItOpens)
{
    pilot.click("achievements");
    EXPECT_EQ(pilot.text("achievements_menu/count"), "0 / 46");
    pilot.click("achievements_menu/close");
    unlockAchievement(Achievement::FirstDeath);
    pilot.step();
    pilot.click("achievements");
    pilot.step();
    EXPECT_EQ(pilot.text("achievements_menu/count"), "1 / 46");
    const GameObject& rows = pilot.object("achievements_menu/list/content");
    // Opening the screen again must not add a second set of rows to the first.
    EXPECT_EQ(rows.childCount(), 46u);
    EXPECT_EQ(rows.child("achievement_19").child("medal").opacity, 1);
}

// Each row of the screen names its own achievement and says what earns it, in the player's language.
TEST_F(AchievementNoticeTest, EachRowNamesItsAchievementAndWhatEarnsIt)
{
    LanguageManager::Instance().ChangeLanguage("de");
    pilot.click("achievements");
    const GameObject& rows = pilot.object("achievements_menu/list/content");
    for (const char* key : {"achievement_1", "achievement_46"}) {
        const GameObject& row = rows.child(key);
        for (const auto& [label, prefix] :
            {std::pair{"name", "achievement_name: "}, {"description", "achievement_desc: "}}) {
            const std::string text = localize(prefix + std::string(key));
            // If the text were missing and the key came back in its place, the label could show
            // that same key and the comparison below would still pass.
            EXPECT_NE(text, prefix + std::string(key)) << "German has it";
            EXPECT_EQ(row.child<Label>(label).text, text) << key << " " << label;
        }
    }
}

// The achievements' list takes the pointer in front of its rows only in a frame in which it moves; at rest the rows
// are in front again.
TEST_F(AchievementNoticeTest, TheListComesForwardOnlyWhileItMoves)
{
    pilot.click("achievements");
    const GameObject& list = pilot.object("achievements_menu/list");
    // Reads the collider afresh at each call, as its depth changes from frame to frame.
    const auto depth = [&] { return list.require<BoxCollider>().center.z; };
    pilot.step(2);
    EXPECT_EQ(depth(), -1);
    // The wheel acts on what lies under the pointer, so the pointer is put over the list first.
    pilot.move(list.require<BoxCollider>().worldBounds().center());
    pilot.wheel(-2);
    pilot.step();
    // Without any scrolling the depth check that follows would say nothing about a moving list.
    ASSERT_GT(list.require<ScrollArea>().offset(), 0);
    EXPECT_EQ(depth(), -3) << "while it moves";
    pilot.step(2);
    EXPECT_EQ(depth(), -1) << "at rest";
}

} // namespace
} // namespace vantor
