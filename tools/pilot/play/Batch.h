#pragma once

#include "pilot/play/PlayedRun.h"

namespace vantor {

/// Plays the seeds from `next.seed` to `lastSeed`, each in a process of its own so that a crash is one more outcome,
/// and prints a line of JSON as each ends. True when none had a problem.
bool playBatch(RunOptions next, std::uint64_t lastSeed, int jobs);

} // namespace vantor
