#pragma once

#include "engine/scene/Component.h"

namespace vantor {

/// Applies the player's sound and music levels when its scene starts and whenever they change.
class SoundManagerExtension final : public Component {
public:
    void describe(Fields& fields) override;

    bool isSoundsRefresh = true;
    bool isMusicRefresh = true;

private:
    void onCreated() override;
    void onStart() override;
    void onDestroyed() override;
    void refresh();
};

} // namespace vantor
