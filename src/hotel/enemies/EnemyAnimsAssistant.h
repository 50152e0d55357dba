#pragma once

#include "hotel/effects/BaseSkeletonAnimation.h"

namespace vantor {

/// Points a monster's behaviour, which is added later, at its template's body.
class EnemyAnimsAssistant final : public Component {
public:
    void describe(Fields& fields) override { fields("mainAnimation", mainAnimation); }

    Ref<BaseSkeletonAnimation> mainAnimation;
};

} // namespace vantor
