#include "pilot/play/PlayedRun.h"

#include <gmock/gmock.h>

namespace vantor {
namespace {

RunReport playCleanly(const RunOptions& options)
{
    const RunReport report = playRun(options);
    EXPECT_THAT(report.problems, testing::IsEmpty()) << report.toJson();
    return report;
}

// Any change of the rules deals every seed another tower, so these ask for some seed, not for a certain one.
bool comesTo(std::string_view outcome, int difficulty)
{
    constexpr std::uint64_t mostSeeds = 6;
    for (std::uint64_t seed = 1; seed <= mostSeeds; ++seed) {
        if (playCleanly({.seed = seed, .difficulty = difficulty}).outcome == outcome)
            return true;
    }
    return false;
}

TEST(Play, ASensiblePlayerGetsOutOnEasy)
{
    EXPECT_TRUE(comesTo("ending", 1));
}

TEST(Play, ASensiblePlayerDiesOnHardcore)
{
    EXPECT_TRUE(comesTo("death", 4));
}

TEST(Play, AMonkeyBreaksNothing)
{
    for (const std::uint64_t seed : {1, 2, 3})
        EXPECT_EQ(playCleanly({.policy = Policy::Monkey, .seed = seed, .frames = 8'000}).outcome, "limit");
}

TEST(Play, ASeedReplaysItsRun)
{
    const auto play = [] {
        const TemporaryFolder folder;
        const Path shot = folder.path() / "last.png";
        const std::string report
            = playRun({.policy = Policy::Monkey, .seed = 4, .frames = 3'000, .shot = shot}).toJson();
        return report + readFile(shot).value();
    };
    EXPECT_TRUE(play() == play());
}

/// A run is drawn on the screen asked for, so that its drawing can be checked at any size.
TEST(Play, ARunIsDrawnOnTheScreenAskedFor)
{
    const TemporaryFolder folder;
    const Path shot = folder.path() / "last.png";
    playRun({.policy = Policy::Monkey, .seed = 1, .frames = 5, .shot = shot, .screen = {1920, 1080}});
    // A PNG's header gives its width and its height, each in four bytes from the 17th on, the highest first.
    const std::string png = readFile(shot).value();
    ASSERT_GE(png.size(), 24U);
    const auto number = [&](size_t at) {
        std::uint32_t value = 0;
        for (size_t byte = at; byte < at + 4; ++byte)
            value = value << 8 | static_cast<unsigned char>(png[byte]);
        return value;
    };
    EXPECT_EQ(number(16), 1920U);
    EXPECT_EQ(number(20), 1080U);
}

} // namespace
} // namespace vantor
