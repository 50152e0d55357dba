#pragma once

#include "pilot/Pilot.h"

#include <gmock/gmock.h>

namespace vantor {

/// A fresh game in a folder of its own. A warning or error that the test has not taken fails it.
class PilotTest : public testing::Test {
protected:
    /// "boot" starts the game as a player does; "" gives the services and an empty scene.
    explicit PilotTest(std::string scene = "boot", std::uint64_t seed = 1, PixelSize screen = {1136, 640})
        : pilot({.userFolder = folder.path(), .seed = seed, .screen = screen, .scene = std::move(scene)})
    {
    }

    void TearDown() override { EXPECT_THAT(pilot.takeProblems(), testing::IsEmpty()); }

    TemporaryFolder folder;
    Pilot pilot;
};

} // namespace vantor
