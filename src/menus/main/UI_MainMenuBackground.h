#pragma once

#include "engine/skeleton/SkeletonAnimation.h"

namespace vantor {

/// The tower behind the main menu: it makes its entrance once, and then goes round for ever.
class UI_MainMenuBackground final : public Component {
private:
    void onStart() override
    {
        auto& building = object().require<SkeletonAnimation>();
        building.play("begin", false);
        building.state.onComplete.add(this, [&building] { building.play("circle", true); });
    }
};

} // namespace vantor
