#include "platform/Processors.h"
#include "platform/SoftwareCanvas.h"

#include <gmock/gmock.h>

#include <sched.h>

namespace vantor {
namespace {

TEST(Processors, APinnedGameCountsOnlyTheProcessorsItMayRunOn)
{
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof(all), &all), 0);
    if (CPU_COUNT(&all) < 2)
        GTEST_SKIP() << "one processor only";
    int first = 0;
    while (!CPU_ISSET(first, &all))
        ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
    const int pinned = usableProcessors();
    const int bands = SoftwareCanvas::bandsHere();
    sched_setaffinity(0, sizeof(all), &all);
    EXPECT_EQ(pinned, 1);
    EXPECT_EQ(bands, 1);
}

TEST(Processors, AControlGroupsQuotaIsRoundedUpAndTheTightestOfItsAncestorsHolds)
{
    const TemporaryFolder folder;
    const Path groups = folder.path();
    // The second version alone at the top, and the first beside the second's own folder.
    const std::vector<std::pair<std::string, std::string>> files{{"game.slice/cpu.max", "max 100000\n"},
        {"game.slice/run/cpu.max", "250000 100000\n"}, {"wide/cpu.max", "max 100000\n"},
        {"wide/within/cpu.max", "800000 100000\n"}, {"wide/within/game/cpu.max", "max 100000\n"},
        {"thin/cpu.max", "50000 100000\n"}, {"thin/game/cpu.max", "400000 100000\n"},
        {"cpu/box/cpu.cfs_quota_us", "300000\n"}, {"cpu/box/cpu.cfs_period_us", "100000\n"},
        {"cpu/free/cpu.cfs_quota_us", "-1\n"}, {"cpu/free/cpu.cfs_period_us", "100000\n"},
        {"unified/box/cpu.max", "200000 100000\n"}};
    for (const auto& [file, text] : files)
        ASSERT_FALSE(replaceFile(groups / file, text)) << file;

    const std::vector<std::pair<std::string, std::optional<int>>> cases{
        {"0::/game.slice/run\n", 3},
        {"0::/game.slice\n", std::nullopt},
        {"0::/wide/within/game\n", 8},
        {"0::/thin/game\n", 1},
        {"0::/not/mounted/here\n", std::nullopt},
        {"0::/\n", std::nullopt},
        {"4:memory:/box\n1:cpu,cpuacct:/box\n0::/free\n", 3},
        {"1:cpu:/free\n0::/box\n", 2},
        {"1:cpuacct:/box\n", std::nullopt},
        {"garbled\n::\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [ownGroups, wanted] : cases)
        EXPECT_EQ(processorsGranted(ownGroups, groups), wanted) << ownGroups;
}

} // namespace
} // namespace vantor
