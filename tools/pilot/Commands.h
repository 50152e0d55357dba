#pragma once

#include "pilot/Pilot.h"

#include <iosfwd>

namespace vantor {

/// Reads one command a line and answers each with a line of JSON, until `quit` or the end of the input.
void runCommands(Pilot& pilot, std::istream& input, std::ostream& output);

} // namespace vantor
