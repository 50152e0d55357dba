#pragma once

#include "engine/scene/Component.h"
#include "hotel/hero/SpeedChoice.h"

namespace vantor {

/// The game's speed: the player's choice, or 1 while there is a monster in the room.
class UI_PC_SpeedSwitcher final : public Component, public SpeedChoice {
public:
    /// Loads the stored speed and begins to watch for monsters; may be called before the switch is ever shown.
    void Initialize();

private:
    void onStart() override;
    void choose(int scale);
    void enemyInRoom();
    void noEnemyInRoom();
    void apply(int scale);
    void refresh();

    int currentGameplaySpeedScaleByUI = 1;
};

} // namespace vantor
