#include "core/services/PlayerNotices.h"
#include "engine/scene/Scenes.h"
#include "fuzz/FreshGame.h"
#include "fuzz/Fuzzer.h"
#include "hotel/building/Places.h"
#include "hotel/generation/RandomDataGenerator.h"

#include <cstdlib>

/// The room rules, through a whole tower and into the house. Rules that the game takes must build one; those that it
/// sets aside leave it to its own, whose towers the tests build.
void vantor::fuzz(std::string_view input)
{
    // Kept across inputs, as libFuzzer calls this in one process.
    static FreshGame game("");
    game.play(
        [input](const Path& userFolder) {
            std::ignore = replaceFile(userFolder / "random_editor/data/random_editor_data.xml", input);
        },
        [](Pilot& pilot) {
            if (!RandomDataGenerator::areRulesReady())
                std::abort(); // The game's own rules are sound.
            if (!PlayerNotices::get().next().empty())
                return;
            RandomDataGenerator::instance().generateData(topFloorNumber);
            if (!pilot.stepUntil(&RandomDataGenerator::isTowerStored))
                std::abort();
            Scenes::load("house");
            pilot.waitForHouse();
        });
}
