#pragma once

#include "engine/skeleton/SkeletonData.h"

#include <functional>
#include <optional>

namespace vantor {

/// Gives the text of the skeleton file of a name, if there is one.
using SkeletonFiles = std::function<std::optional<std::string>(std::string_view name)>;

/// Reads the text of the skeleton `name` (docs/CONTENT.md has the format).
/// Throws a GameError, naming the file and the line, at the first mistake.
SkeletonData parseSkeleton(std::string_view name, std::string_view text, const SkeletonFiles& includes = {});

} // namespace vantor
