#pragma once

#include "engine/widgets/ScrollArea.h"

namespace vantor {

/// The desktop's list of achievements.
class AchievementsScreen final : public Component {
public:
    void describe(Fields& fields) override { fields("list", list); }

private:
    void onEnabled() override;

    Ref<ScrollArea> list;
};

} // namespace vantor
