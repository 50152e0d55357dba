#pragma once

#include "pilot/Pilot.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vantor {

enum class Policy { Player, Monkey };

struct RunOptions {
    Policy policy = Policy::Player;
    std::uint64_t seed = 1; ///< Everything else follows from it, the perks too.
    int difficulty = 0; ///< From 1 to 4; by default the seeds take turns.
    std::int64_t frames = 0; ///< By default, as many as suit the policy.
    Path shot; ///< Where to write a picture of the last frame, if anywhere.
    bool timesFrames = false; ///< Whether the report gives the slowest frame of each scene.
    /// Draws every frame over the last, and every this many frames again whole, to compare; none when 0.
    int checksDrawingEvery = 0;
    PixelSize screen = PilotOptions{}.screen; ///< What the runs are drawn on.
};

struct RunReport {
    std::uint64_t seed = 0;
    std::string outcome; ///< "ending", "death", "limit", "stuck" or "crash".
    std::string cause; ///< Of a death.
    int floor = 0; ///< The lowest reached.
    std::int64_t frames = 0;
    int difficulty = 0;
    std::vector<std::string> perks;
    std::vector<std::string> problems;
    std::optional<SlowFrames> slowest;

    std::string toJson() const;
};

/// Plays one run from the main menu, in a folder of its own. The player stops at his death or ending; the monkey
/// starts new games until his frames are used up.
RunReport playRun(const RunOptions& options);

} // namespace vantor
