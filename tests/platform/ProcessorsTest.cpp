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

/// A quota is read at each end of its range: none at zero or below, one processor for the least time, the largest
/// count for the most, and a period of zero or less is no limit rather than a division by it.
TEST(Processors, AQuotaCountsFromItsLeastToItsLargestAndNothingBeyondEitherEnd)
{
    const TemporaryFolder folder;
    const Path groups = folder.path();
    struct Case {
        const char* limit;
        std::optional<int> wanted;
    };
    const Case cases[]{
        {"0 100000", std::nullopt},
        {"-1 100000", std::nullopt},
        {"1 100000", 1},
        {"100000 100000", 1},
        {"100001 100000", 2},
        {"100000 0", std::nullopt},
        {"100000 -100000", std::nullopt},
        {"104857500000 100000", 1048575},
        {"104857600000 100000", 1 << 20},
        {"104857600001 100000", 1 << 20},
        {"9223372036854775807 1", 1 << 20},
        {"9223372036854775807 100000", 1 << 20},
        {"100000", std::nullopt},
        {" 100000", std::nullopt},
        {"100000 often", std::nullopt},
    };
    for (const auto& [limit, wanted] : cases) {
        ASSERT_FALSE(replaceFile(groups / "box" / "cpu.max", limit));
        EXPECT_EQ(processorsGranted("0::/box\n", groups), wanted) << limit;
    }

    // The first version keeps the same bounds in its two files.
    for (const auto& [quota, wanted] : {std::pair<const char*, std::optional<int>>{"0", std::nullopt}, {"1", 1}}) {
        ASSERT_FALSE(replaceFile(groups / "cpu" / "box" / "cpu.cfs_quota_us", quota));
        ASSERT_FALSE(replaceFile(groups / "cpu" / "box" / "cpu.cfs_period_us", "100000"));
        EXPECT_EQ(processorsGranted("1:cpu:/box\n", groups), wanted) << quota;
    }
}

/// The walk up a group's ancestors stops where the controller is mounted: what lies above the mount is no group.
TEST(Processors, NothingAboveWhereTheGroupsAreMountedLimitsThem)
{
    const TemporaryFolder folder;
    const Path groups = folder.path();
    for (const auto& [file, text] : std::vector<std::pair<std::string, std::string>>{{"cpu.cfs_quota_us", "100000"},
             {"cpu.cfs_period_us", "100000"}, {"cpu/box/cpu.cfs_quota_us", "300000"},
             {"cpu/box/cpu.cfs_period_us", "100000"}})
        ASSERT_FALSE(replaceFile(groups / file, text)) << file;
    EXPECT_EQ(processorsGranted("1:cpu:/box\n", groups), 3);
}

} // namespace
} // namespace vantor
