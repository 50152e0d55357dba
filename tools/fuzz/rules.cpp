#include "fuzz/Fuzzer.h"
#include "hotel/generation/RandomDataGenerator.h"
#include "hotel/generation/RandomRoomGenerator.h"
#include "pilot/Pilot.h"

/// The room rules, through to stored floors.
void vantor::fuzz(std::string_view input)
{
    constexpr int floors = 8;

    const TemporaryFolder folder;
    Pilot pilot({.userFolder = folder.path(), .scene = ""});
    std::ignore = replaceFile(RandomRoomGenerator::editedRulesFile(), input);
    RandomDataGenerator::instance().generateData(floors);
    pilot.step(floors);
}
