#pragma once

#include "hotel/loot/DropGeneragor.h"

namespace vantor {

/// What a quest object needs of the window that it opened. The window, whose object has the quest object's name,
/// derives from this and posts "questCompleted" with itself.
class QuestResult : public Component {
public:
    /// What to drop: an item's identity, "" for nothing, or by default whatever a search would yield.
    virtual std::string reward() const { return std::string(DropGeneragor::randomLoot); }
};

} // namespace vantor
