/*
 * Writes a tower into the store from the top floor down, one floor a frame. `generateData` starts
 * a routine that sends each floor through `tryWriteFloor` and raises an event after it; a
 * GameError ends the run with the failure event instead. For each room the enemies generator is
 * asked first, and its answer goes into the room generator. The unique names and the count of
 * floors without power carry over from floor to floor, so the floors must be written in order.
 */
#include "hotel/generation/RandomDataGenerator.h"

#include "core/db/DbManager.h"
#include "core/localization/LanguageManager.h"
#include "core/services/PlayerNotices.h"
#include "engine/scene/Scenes.h"
#include "hotel/building/Places.h"
#include "hotel/generation/RandomEnemiesGenerator.h"
#include "hotel/generation/RoomObjectRecord.h"
#include "hotel/objects/InteractiveElectricityShield.h"

namespace vantor {

namespace {

constexpr std::string_view generatorName = "RandomDataGenerator";

void writeRoom(int floorNumber, std::string_view roomWord, const GeneratedRoom& room)
{
    // The order of the list is kept, so a thing is inserted after the one it stands on.
    for (const auto& object : room.objects)
        insertRoomObject(floorNumber, roomWord, object);
}

} // namespace

RandomDataGenerator& RandomDataGenerator::instance()
{
    if (const GameObject* holder = Scenes::at(generatorName))
        return holder->require<RandomDataGenerator>();
    return Scenes::create(std::string(generatorName)).add<RandomDataGenerator>();
}

bool RandomDataGenerator::areRulesReady()
{
    try {
        RandomRoomGenerator::getI().data();
        return true;
    } catch (const GameError& fault) {
        reportFailure(fault.what());
        return false;
    }
}

bool RandomDataGenerator::isTowerStored()
{
    // The lobby is written last.
    return db().getDataFromTable("floors", "name", floorNameOf(groundFloorNumber)) && db().count("room_objects") > 0;
}

void RandomDataGenerator::generateData(int numOfFloors)
{
    startRoutine(generate(numOfFloors));
}

Routine RandomDataGenerator::generate(int numOfFloors)
{
    // A unique object of an earlier tower may appear again in this one.
    uniqueVarsList.clear();
    for (int i = 0; i < numOfFloors; ++i) {
        if (const std::optional<std::string> fault = tryWriteFloor(topFloorNumber - i)) {
            // The floors already written are not taken back here. A run cut short before the lobby
            // has not written the record that `isTowerStored` looks for.
            reportFailure(*fault);
            onFailed_evnt.raise(*this);
            co_return;
        }
        onFloorGenerated_evnt.raise(i);
        co_await nextFrame();
    }
    onAllGenerated_evnt.raise(*this);
}

std::optional<std::string> RandomDataGenerator::tryWriteFloor(int number)
{
    try {
        if (number == groundFloorNumber)
            writeFloorRecord(number);
        else
            writeFloor(number);
        return std::nullopt;
    } catch (const GameError& fault) {
        return fault.what();
    }
}

void RandomDataGenerator::reportFailure(std::string_view fault)
{
    logError("No tower can be built: {}", fault);
    PlayerNotices::get().tell(fmt::format("{}\n{}", localize("new_tower_failed"), fault));
}

void RandomDataGenerator::writeFloor(int number)
{
    // All three rooms are drawn before the first insert, so a fault in the rules leaves no objects
    // of this floor behind.
    const GeneratedRoom left = generateRoom(number, leftRoomMode);
    const GeneratedRoom right = generateRoom(number, rightRoomMode);
    // Drawn even where a shield takes its place, so that the chances move on.
    const GeneratedRoom hall = generateRoom(number, centerRoomMode);

    writeRoom(number, "left", left);
    writeRoom(number, "right", right);
    // This must come before `writeFloorRecord`: a broken shield sets the counter that the record
    // reads, so the shield's own floor is the first one without power.
    if (number % InteractiveElectricityShield::floorsServed == 0)
        writeShield(number);
    else
        writeRoom(number, "center", hall);

    DbObject floor = writeFloorRecord(number);
    floor.setDataValue("left_background", left.bg);
    floor.setDataValue("right_background", right.bg);
    for (const std::string_view room : roomWords)
        floor.setDataValue(knownFieldOf(room), false);
    floor.save();
}

GeneratedRoom RandomDataGenerator::generateRoom(int number, int roomMode)
{
    const auto enemies = RandomEnemiesGenerator::getI().getEnemiesForRoom(number, roomMode);
    return RandomRoomGenerator::getI().generateRoom(roomMode, enemies, uniqueVarsList, number);
}

void RandomDataGenerator::writeShield(int number)
{
    const bool isBroken = electricityShieldCrashedPercent > static_cast<float>(rnd.next(101));
    insertRoomObject(number, "center", {"electricity_shield", "125", "25"})
        .saveValue("state", isBroken ? notUsedState : usedState);
    if (isBroken)
        electrecityCrashedCounter = InteractiveElectricityShield::floorsServed;
}

DbObject RandomDataGenerator::writeFloorRecord(int number)
{
    // The roll runs from 0 to 100, so a setting of 50 breaks the lift on 0 to 49. The top floor
    // and the lobby get no working lift whatever the roll.
    const bool isLiftBroken = brokenLiftsPercent > static_cast<float>(rnd.next(101));
    DbObject floor("floors");
    floor.setDataValue("name", floorNameOf(number));
    floor.setDataValue("lift_enabled", !isLiftBroken && number != topFloorNumber && number != groundFloorNumber);
    // The counter is read before it drops: at 2, this floor and the next are stored without power,
    // and the one after has it again.
    floor.setDataValue("shield_enabled", electrecityCrashedCounter == 0);
    electrecityCrashedCounter = std::max(0, electrecityCrashedCounter - 1);
    db().insert(floor);
    return floor;
}

} // namespace vantor
