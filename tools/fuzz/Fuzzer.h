#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vantor {

/// Feeds one input to the game. Each fuzzer defines this; only a crash or a hang is a finding.
void fuzz(std::string_view input);

} // namespace vantor
