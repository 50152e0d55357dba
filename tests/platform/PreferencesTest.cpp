/*
 * Checks Preferences against real files in a temporary folder: damaged text, something already
 * lying at the draft's path, a folder that cannot be made, and values of other kinds. A test sets
 * values through one object and reads them through a second one opened on the same path, so it
 * sees what reached the disk and not what the first object remembers. Log listeners catch what is
 * reported along the way.
 */
#include "platform/Preferences.h"
#include "platform/Log.h"

#include <gmock/gmock.h>

#include <fstream>

namespace vantor {
namespace {

TEST(Preferences, ADamagedFileGivesDefaultsAndAWarningAndIsUsableAgain)
{
    const TemporaryFolder folder;
    const Path file = folder.path() / "preferences.json";
    // The closing brace is missing, so the 4 must not be salvaged: the read below gives its
    // fallback of 100. A true result from replaceFile means failure, hence ASSERT_FALSE.
    ASSERT_FALSE(replaceFile(file, R"({"volume": 4)"));
    int warnings = 0;
    // Listening begins before the file is opened, so a warning given during loading is counted
    // too.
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

TEST(Preferences, AWriteNeverGoesThroughWhatLiesInThePlaceOfItsDraft)
{
    const TemporaryFolder folder;
    const Path file = folder.path() / "preferences.json";
    const Path draft = folder.path() / "preferences.json.tmp";
    const Path elsewhere = folder.path() / "elsewhere";
    // The order matters: the first link points at nothing, the second plant creates its target,
    // and the third round still expects that target to hold "kept".
    const std::vector<std::function<void()>> plants{
        [&] { std::filesystem::create_symlink(elsewhere, draft); },
        [&] {
            ASSERT_FALSE(replaceFile(elsewhere, "kept"));
            std::filesystem::create_symlink(elsewhere, draft);
        },
        [&] { std::ofstream(draft) << "left by a crash"; },
    };
    int volume = 0;
    for (const auto& plant : plants) {
        plant();
        Preferences preferences(file);
        EXPECT_TRUE(preferences.setInt("volume", ++volume));
        EXPECT_FALSE(std::filesystem::is_symlink(file));
        EXPECT_EQ(Preferences(file).getInt("volume"), volume);
        // A write through the link would create or overwrite this file. It is missing for volume 1
        // and holds "kept" for 2 and 3.
        EXPECT_EQ(readFile(elsewhere).value_or("(missing)"), volume == 1 ? "(missing)" : "kept");
        // The next plant also relies on this, as create_symlink throws if the path is taken.
        EXPECT_FALSE(std::filesystem::exists(draft));
    }
}

TEST(Preferences, AFailedWriteSaysWhatFailedOnceAndIsTriedAgain)
{
    const TemporaryFolder folder;
    const Path blocker = folder.path() / "blocker";
    ASSERT_FALSE(replaceFile(blocker, ""));
    std::vector<std::string> errors;
    const LogListener listener([&](const LogLine& line) { errors.push_back(line.text); });

    // A file where its folder should be stands for any folder that cannot be made.
    Preferences preferences(blocker / "vantor/preferences.json");
    EXPECT_FALSE(preferences.setInt("volume", 4));
    EXPECT_FALSE(preferences.setInt("volume", 5));
    ASSERT_TRUE(preferences.writeFailure());
    EXPECT_EQ(preferences.writeFailure()->about, blocker / "vantor");
    // One matcher for two failed writes: a second error line would fail the test.
    EXPECT_THAT(errors,
        testing::ElementsAre(testing::StartsWith("Could not make the folder " + (blocker / "vantor").string())));

    std::filesystem::remove(blocker);
    // The same 5 was already refused above, so skipping it as unchanged would lose it.
    EXPECT_TRUE(preferences.setInt("volume", 5)) << "a value that did not reach the disk is written again";
    EXPECT_FALSE(preferences.writeFailure());
    EXPECT_EQ(Preferences(blocker / "vantor/preferences.json").getInt("volume"), 5);
}

/// Only whole numbers and texts are preferences: whatever else a hand put into the file is left out, and the next
/// write keeps the rest as they were.
TEST(Preferences, KeepOnlyWholeNumbersAndTexts)
{
    const TemporaryFolder folder;
    const Path file = folder.path() / "preferences.json";
    ASSERT_FALSE(replaceFile(
        file, R"({"volume": 4.5, "muted": true, "list": [1], "nothing": null, "count": -3, "name": "Ann"})"));
    Preferences preferences(file);
    for (const char* left : {"volume", "muted", "list", "nothing"})
        EXPECT_FALSE(preferences.has(left)) << left;
    EXPECT_EQ(preferences.getInt("volume", 7), 7);
    EXPECT_EQ(preferences.getInt("count"), -3);
    EXPECT_EQ(preferences.getString("name"), "Ann");
    EXPECT_EQ(preferences.getInt("name", 8), 8) << "a text is no number";

    EXPECT_TRUE(preferences.setInt("volume", 5));
    // The write of volume must carry count and name along, though neither was set here.
    const Preferences reread(file);
    EXPECT_EQ(reread.getInt("volume"), 5);
    EXPECT_EQ(reread.getInt("count"), -3);
    EXPECT_EQ(reread.getString("name"), "Ann");
    EXPECT_FALSE(reread.has("muted"));
}

} // namespace
} // namespace vantor
