#pragma once

namespace vantor {

/// A save may name things that this build does not have. Drops or replaces each of them, with a warning, so that the
/// run can go on.
void repairStoredRun();

} // namespace vantor
