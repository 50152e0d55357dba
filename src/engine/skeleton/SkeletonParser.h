#pragma once

#include "engine/skeleton/SkeletonData.h"

namespace vantor {

/// Reads the text of the skeleton `name` (docs/CONTENT.md has the format).
/// Throws a GameError, naming the file and the line, at the first mistake.
SkeletonData parseSkeleton(std::string_view name, std::string_view text);

} // namespace vantor
