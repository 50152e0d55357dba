#include "fuzz/Fuzzer.h"
#include "pilot/Pilot.h"

/// The preferences, through to the main menu.
void vantor::fuzz(std::string_view input)
{
    const TemporaryFolder folder;
    std::ignore = replaceFile(folder.path() / "preferences.json", input);
    Pilot({.userFolder = folder.path()}).waitForScene("main_menu");
}
