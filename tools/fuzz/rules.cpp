#include "core/boot/SceneNames.h"
#include "core/saves/CutscenesManager.h"
#include "core/services/PlayerNotices.h"
#include "engine/scene/Scenes.h"
#include "fuzz/FreshGame.h"
#include "fuzz/Fuzzer.h"
#include "hotel/generation/RandomDataGenerator.h"
#include "hotel/generation/RandomRoomGenerator.h"

#include <cstdlib>

namespace vantor {
namespace {

/// As the main menu hands a new game to the opening.
void playTheOpening(Pilot& pilot)
{
    constexpr float untilSkippable = 1.1f;

    auto& cutscenes = CutscenesManager::getI();
    cutscenes.cutsceneForShow = "start_1";
    cutscenes.isShowcaseMode = false;
    cutscenes.isEnd = false;
    Scenes::load(SceneNames::cutscenesLoader);
    pilot.waitForScene("cutscenes_showcase");
    pilot.wait(untilSkippable);
    pilot.key(Key::Space);
}

} // namespace

/// The room rules, through a whole tower and into the house. Rules that the game takes must build one; those that it
/// sets aside leave it to its own, whose towers the tests build.
void fuzz(std::string_view input)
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
            playTheOpening(pilot);
            pilot.waitForHouse();
            if (!RandomDataGenerator::isTowerStored())
                std::abort();
        });
}

} // namespace vantor
