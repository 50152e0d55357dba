#pragma once

#include "engine/graphics/Sprite.h"

namespace vantor {

/// The drawn pointer, in place of the system's.
class UICursor final : public Component {
public:
    /// Null in a scene without one.
    static UICursor* getI();

    /// "arrow", "hand", "attack", "sleep" or "tool".
    void changeState(std::string_view state);

private:
    void onStart() override;
    void onDisabled() override;
    void update() override;

    std::string currentState = "arrow";
};

} // namespace vantor
