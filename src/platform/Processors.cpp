#include "platform/Processors.h"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <thread>

namespace vantor {
namespace {

std::optional<long long> numberIn(std::string_view text)
{
    long long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end == text.data())
        return std::nullopt;
    return number;
}

std::optional<int> processorsIn(std::optional<long long> quota, std::optional<long long> period)
{
    if (!quota || !period || *quota <= 0 || *period <= 0)
        return std::nullopt;
    // Rounded up without adding to the quota, which may be as large as its type holds.
    const long long processors = *quota / *period + (*quota % *period != 0 ? 1 : 0);
    return static_cast<int>(std::clamp<long long>(processors, 1, 1 << 20));
}

/// The system's own files say that they are empty, or a page long, whatever they hold.
std::string fileText(const Path& file)
{
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// The second group version keeps quota and period in one file, "max 100000" when there is no limit.
std::optional<int> unifiedQuota(const Path& group)
{
    const std::string text = fileText(group / "cpu.max");
    const auto space = text.find(' ');
    if (space == std::string::npos)
        return std::nullopt;
    return processorsIn(numberIn(text.substr(0, space)), numberIn(text.substr(space + 1)));
}

/// The first keeps them apart, with a quota of -1 for no limit.
std::optional<int> separateQuota(const Path& group)
{
    return processorsIn(
        numberIn(fileText(group / "cpu.cfs_quota_us")), numberIn(fileText(group / "cpu.cfs_period_us")));
}

/// The tightest limit of the group and those above it, up to where they are mounted. A group seen from inside a
/// container may have a path that the container's own mount does not hold; its mount's top is its group then.
std::optional<int> tightest(const Path& mount, std::string_view path, std::optional<int> (*quota)(const Path&))
{
    std::error_code error;
    const Path below = Path(path).relative_path();
    Path group = below.empty() ? mount : mount / below;
    if (!std::filesystem::is_directory(group, error))
        group = mount;
    std::optional<int> least;
    for (Path at = group;; at = at.parent_path()) {
        if (const auto granted = quota(at); granted && (!least || *granted < *least))
            least = granted;
        if (at == mount || at == at.parent_path())
            return least;
    }
}

bool namesCpu(std::string_view controllers)
{
    std::istringstream names{std::string(controllers)};
    for (std::string name; std::getline(names, name, ',');)
        if (name == "cpu")
            return true;
    return false;
}

std::optional<int> fewer(std::optional<int> one, std::optional<int> other)
{
    if (one && other)
        return std::min(*one, *other);
    return one ? one : other;
}

} // namespace

std::optional<int> processorsGranted(std::string_view ownGroups, const Path& groupsFolder)
{
    std::optional<int> granted;
    std::istringstream lines{std::string(ownGroups)};
    // Each line is "id:controllers:path"; the second version's one line has no controllers.
    for (std::string line; std::getline(lines, line);) {
        const auto first = line.find(':');
        const auto second = first == std::string::npos ? first : line.find(':', first + 1);
        if (second == std::string::npos)
            continue;
        const std::string_view controllers = std::string_view(line).substr(first + 1, second - first - 1);
        const std::string_view path = std::string_view(line).substr(second + 1);
        if (controllers.empty()) {
            // Alone, or beside the first version's groups.
            granted = fewer(granted, tightest(groupsFolder, path, unifiedQuota));
            granted = fewer(granted, tightest(groupsFolder / "unified", path, unifiedQuota));
        } else if (namesCpu(controllers)) {
            granted = fewer(granted, tightest(groupsFolder / controllers, path, separateQuota));
            granted = fewer(granted, tightest(groupsFolder / "cpu", path, separateQuota));
        }
    }
    return granted;
}

int usableProcessors()
{
    int allowed = static_cast<int>(std::thread::hardware_concurrency());
    if (cpu_set_t set; sched_getaffinity(0, sizeof(set), &set) == 0)
        allowed = CPU_COUNT(&set);
    const Path groups = "/sys/fs/cgroup";
    if (const auto granted = processorsGranted(fileText("/proc/self/cgroup"), groups))
        allowed = std::min(allowed, *granted);
    return std::max(allowed, 1);
}

} // namespace vantor
