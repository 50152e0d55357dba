#pragma once

#include "engine/scene/Component.h"

namespace vantor {

class GameUI;

/// Chooses between the two layouts, which answer the same events and so must never be active together.
class GameplayUI final : public Component {
public:
    static GameplayUI& getInstance();

    void configuratePC();
    void configurateMobile();

    void describe(Fields& fields) override;

private:
    Ref<GameUI> gameUI;
};

} // namespace vantor
