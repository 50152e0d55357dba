#pragma once

#include "pilot/Pilot.h"

#include <iosfwd>

namespace vantor {

/// 2 for "normal", "2" or "". Throws a GameError at a name that is none.
int difficultyNamed(std::string_view name);

/// Reads one command a line and answers each with a line of JSON, until `quit` or the end of the input.
void runCommands(Pilot& pilot, std::istream& input, std::ostream& output);

} // namespace vantor
