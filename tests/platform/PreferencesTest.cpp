#include "platform/Preferences.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(Preferences, ADamagedFileGivesDefaultsAndAWarningAndIsUsableAgain)
{
    const TemporaryFolder folder;
    const Path file = folder.path() / "preferences.json";
    ASSERT_FALSE(replaceFile(file, R"({"volume": 4)"));
    int warnings = 0;
    const LogListener listener([&](const LogLine& line) { warnings += line.level == LogLevel::Warning; });

    Preferences damaged(file);
    EXPECT_EQ(damaged.getInt("volume", 100), 100);
    EXPECT_EQ(warnings, 1);

    EXPECT_TRUE(damaged.setInt("volume", 7));
    EXPECT_TRUE(damaged.setString("language", "pt-BR"));
    const Preferences reread(file);
    EXPECT_EQ(reread.getInt("volume"), 7);
    EXPECT_EQ(reread.getString("language"), "pt-BR");
    EXPECT_EQ(reread.getString("volume", "none"), "none");
}

} // namespace
} // namespace vantor
