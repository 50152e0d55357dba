#pragma once

#include "engine/scene/Component.h"

namespace vantor {

/// Blocks the pointer for a scene's first second.
class UI_LockOverlay final : public Component {
public:
    void destroyOverlay() { object().destroy(); }

    void describe(Fields& fields) override { fields("toDestroyOnStart", toDestroyOnStart); }

private:
    // Logic runs at a fixed rate and stalls are not counted, so there is no settling of the frame rate to wait for.
    void onStart() override
    {
        if (toDestroyOnStart)
            callAfter(1, &UI_LockOverlay::destroyOverlay);
    }

    bool toDestroyOnStart = true;
};

} // namespace vantor
