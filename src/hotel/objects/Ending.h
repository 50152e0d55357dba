#pragma once

#include <string>

namespace vantor {

/// Grants what every ending grants, puts a fresh game in the store and leaves for the ending's cutscene.
void endRun(const std::string& cutscene);

} // namespace vantor
