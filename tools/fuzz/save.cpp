#include "engine/scene/Scenes.h"
#include "fuzz/Fuzzer.h"
#include "pilot/Pilot.h"

/// A save file, through to a built hotel and the bag.
void vantor::fuzz(std::string_view input)
{
    const TemporaryFolder folder;
    std::ignore = replaceFile(folder.path() / "Savegames/Db.xml", input);
    Pilot pilot({.userFolder = folder.path(), .scene = "house"});
    pilot.step(3);
    pilot.key(Key::I);
}
