// The names that the platform's service knows the achievements by, and the game's own.

#include "core/services/GooglePlayAchievementsDictionary.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>

namespace vantor {
namespace {

namespace Dictionary = GooglePlayAchievementsDictionary;

/// Each of the game's achievements, from the first to the last, has one name on the platform, which leads back to it;
/// a number beyond either end has none, either way.
TEST(AchievementNames, EachAchievementHasItsOwnNameOnThePlatformAndNoneBeyondEitherEnd)
{
    const std::vector<std::string> all = Dictionary::identifiers();
    ASSERT_EQ(all.size(), size_t{Dictionary::achievementCount});
    EXPECT_EQ(std::set(all.begin(), all.end()).size(), all.size());
    for (int number = 1; number <= Dictionary::achievementCount; ++number) {
        SCOPED_TRACE(number);
        const std::string key = Dictionary::keyOf(number);
        const auto identifier = Dictionary::identifierOf(key);
        ASSERT_TRUE(identifier);
        EXPECT_EQ(*identifier, all[number - 1]);
        EXPECT_EQ(Dictionary::keyOfIdentifier(*identifier), key);
    }
    EXPECT_EQ(Dictionary::identifierOf("achievement_1"), "vantor.achievement.01");
    for (const int beyond : {0, Dictionary::achievementCount + 1}) {
        SCOPED_TRACE(beyond);
        EXPECT_FALSE(Dictionary::identifierOf(Dictionary::keyOf(beyond)));
        EXPECT_FALSE(Dictionary::keyOfIdentifier(fmt::format("vantor.achievement.{:02}", beyond)));
    }
    EXPECT_FALSE(Dictionary::keyOfIdentifier("vantor.achievement.1")) << "the platform's names have two digits";
}

} // namespace
} // namespace vantor
