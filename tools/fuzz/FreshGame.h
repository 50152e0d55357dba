#pragma once

#include "pilot/Pilot.h"

namespace vantor {

/// The game for one input after another, each time on a player's folder that holds only what that input wrote. The
/// game's content is read once and kept; all that an input can change is made afresh for each: the store, the
/// preferences, the state of every other service and the scene.
class FreshGame {
public:
    /// Starts in that scene, or in none for "".
    explicit FreshGame(std::string scene);

    /// Empties the player's folder, lets `write` fill it, starts the game on it and lets `play` steer it.
    void play(const std::function<void(const Path& userFolder)>& write, const std::function<void(Pilot&)>& play);

private:
    void emptyFolder() const;
    void restart();

    TemporaryFolder folder;
    std::string firstScene;
    std::optional<Pilot> pilot;
};

} // namespace vantor
