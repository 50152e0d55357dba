#pragma once

#include "engine/scene/Component.h"

namespace vantor {

/// The boot scene's script: prepares the services, picks the language on the first run and goes to the main menu.
class Test final : public Component {
private:
    void onCreated() override;
    void onStart() override;

    /// One slow step a frame, so that the game stays responsive while it reads its files.
    Routine boot();
};

} // namespace vantor
