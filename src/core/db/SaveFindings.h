#pragma once

#include "platform/Files.h"

namespace vantor {

/// What opening the saves found that the player must hear of.
struct SaveFindings {
    /// Files found damaged, and set aside.
    size_t damaged = 0;
    /// The save that the preference names was not there, and an older one was loaded.
    bool isNamedSaveMissing = false;
    /// The last write of the last session did not reach the disk.
    bool isLastWriteLost = false;
    /// The saves could not even be looked at: the folder, and why. They are left as they are.
    std::optional<WriteFailure> unreadable;
};

} // namespace vantor
