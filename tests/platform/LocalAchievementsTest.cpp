/*
 * Runs one set of achievements through reports made before and after signing in, then reads the
 * same file with a second object to see what was kept.
 */
#include "platform/services/LocalAchievements.h"

#include <gmock/gmock.h>

namespace vantor {
namespace {

using testing::ElementsAre;

/// As a platform's service: nothing counts before the player signs in, the notice comes once, and the file remembers.
TEST(LocalAchievements, CountOnlyOnceSignedInTellTheFirstTimeAndOutliveTheProgram)
{
    const TemporaryFolder folder;
    const Path file = folder.path() / "achievements.json";
    // An achievement counts as completed at 100, so "nearly" at 99 starts out unfinished.
    ASSERT_FALSE(replaceFile(file, R"({"nearly": 99, "done": 100})"));
    std::vector<std::string> notices;
    std::vector<bool> answers;
    const auto answered = [&answers](bool isKept) { answers.push_back(isKept); };
    const auto completed = [](LocalAchievements& achievements) {
        std::vector<std::string> ids;
        // The ids are returned right after this call, so the check relies on the callback having
        // run by then.
        achievements.loadAchievements([&ids](const std::vector<PlatformAchievement>& all) {
            for (const PlatformAchievement& achievement : all) {
                if (achievement.isCompleted)
                    ids.push_back(achievement.id);
            }
        });
        return ids;
    };
    {
        LocalAchievements achievements(
            file, {"nearly", "done", "fresh"}, [&notices](const std::string& id) { notices.push_back(id); });
        EXPECT_THAT(completed(achievements), ElementsAre("done"));
        achievements.reportCompleted("fresh", answered);
        EXPECT_FALSE(achievements.isSignedIn());
        achievements.signIn(answered);
        EXPECT_TRUE(achievements.isSignedIn());
        for (const char* id : {"nearly", "nearly", "done"})
            achievements.reportCompleted(id, answered);
        EXPECT_THAT(notices, ElementsAre("nearly")) << "the first completion of each, and none before signing in";
        // The refused "fresh" answers false; signing in and the three later reports answer true,
        // even for what was already complete.
        EXPECT_THAT(answers, ElementsAre(false, true, true, true, true));
    }
    // The first object is gone by now, so "nearly" can only come from the file, and "fresh" stays
    // out because its report was refused.
    LocalAchievements again(file, {"nearly", "done", "fresh"}, nullptr);
    EXPECT_THAT(completed(again), ElementsAre("nearly", "done"));
}

} // namespace
} // namespace vantor
