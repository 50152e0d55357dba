#pragma once

namespace vantor {

/// What the sender of "gameplaySpeedChanged" carries.
struct SpeedChoice {
    int currentGameplaySpeedScale = 1;
};

} // namespace vantor
