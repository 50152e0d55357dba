#include "fuzz/FreshGame.h"
#include "fuzz/Fuzzer.h"

/// The preferences, through to the main menu.
void vantor::fuzz(std::string_view input)
{
    // Kept across inputs, as libFuzzer calls this in one process.
    static FreshGame game("boot");
    game.play([input](const Path& userFolder) { std::ignore = replaceFile(userFolder / "preferences.json", input); },
        [](Pilot& pilot) { pilot.waitForScene("main_menu"); });
}
