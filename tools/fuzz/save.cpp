#include "fuzz/FreshGame.h"
#include "fuzz/Fuzzer.h"

/// A save file, through to a built hotel and the bag.
void vantor::fuzz(std::string_view input)
{
    // Kept across inputs, as libFuzzer calls this in one process.
    static FreshGame game("house");
    game.play([input](const Path& userFolder) { std::ignore = replaceFile(userFolder / "Savegames/Db.xml", input); },
        [](Pilot& pilot) {
            pilot.waitForHouse();
            pilot.key(Key::I);
        });
}
