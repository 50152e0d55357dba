#pragma once

#include "platform/Files.h"

#include <optional>
#include <string_view>

namespace vantor {

/// How many processors the game may run on: those that its processor affinity allows, and no more than the processor
/// time that its control groups grant (a container's limit, say) can keep busy. At least one.
int usableProcessors();

/// The processors that the control groups grant, given `/proc/self/cgroup` and the folder where the groups are
/// mounted: the tightest quota of the game's own group and the groups above it, rounded up; none without a quota.
std::optional<int> processorsGranted(std::string_view ownGroups, const Path& groupsFolder);

} // namespace vantor
