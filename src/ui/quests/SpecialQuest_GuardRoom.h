#pragma once

#include "ui/quests/Quest.h"

namespace vantor {

/// Only a view: it is never completed, and can be looked at again.
class SpecialQuest_GuardRoom final : public Quest {
    void dismiss() override;
};

} // namespace vantor
