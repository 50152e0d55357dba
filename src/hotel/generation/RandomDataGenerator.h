#pragma once

#include "core/db/DbObject.h"
#include "engine/scene/Component.h"
#include "engine/time/Random.h"
#include "hotel/generation/RandomRoomGenerator.h"

namespace vantor {

/// Writes a new tower into the store, a floor to a frame.
class RandomDataGenerator final : public Component {
public:
    Event<int> onFloorGenerated_evnt; ///< With 0 for the top floor, 1 for the next, and so on.
    Event<RandomDataGenerator&> onAllGenerated_evnt;
    /// When the tower cannot be generated: the player has been told. Nothing follows it.
    Event<RandomDataGenerator&> onFailed_evnt;

    float electricityShieldCrashedPercent = 100;
    float brokenLiftsPercent = 50;

    /// The scene's generator, made on first use.
    static RandomDataGenerator& instance();

    /// Reads the room rules before a new game replaces anything, setting aside faulty ones of the editor. False, with
    /// the player told, when not even the game's own can be read.
    static bool areRulesReady();

    /// Whether the store holds a whole tower, and not one whose generation was cut short.
    static bool isTowerStored();

    /// The top floor is written before this returns. A whole tower has 99.
    void generateData(int numOfFloors);
    Random rnd; ///< The tower's broken shields and lifts; a test loads them.

private:
    Routine generate(int numOfFloors);
    /// The fault, when the floor could not be furnished.
    std::optional<std::string> tryWriteFloor(int number);
    static void reportFailure(std::string_view fault);
    void writeFloor(int number);
    GeneratedRoom generateRoom(int number, int roomMode);
    void writeShield(int number);
    DbObject writeFloorRecord(int number);

    std::vector<std::string> uniqueVarsList;
    int electrecityCrashedCounter = 0; ///< Floors still to be written without power.
};

} // namespace vantor
