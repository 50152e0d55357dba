#pragma once

#include "core/db/DbScheme.h"

#include <vector>

/// What the game requires of its tables, so that whatever it loads can be played and whatever it writes can be loaded.
namespace vantor::GameTables {

/// The initial data, fitted to the scheme, from the given data folder, on any thread.
CustomXMLStorage initialData(const DbScheme& scheme, const Path& dataFolder);

/// The most things that the room rules may put into one room.
constexpr size_t mostThingsInRoom = 200;
/// The most that a room of a save may hold: its things, and the monsters, door, bird and phone that the game adds,
/// and those born in play, with room to spare.
constexpr size_t mostRecordsInRoom = 2 * mostThingsInRoom;

/// Reads a save that was written with `savedScheme`. Its catalogs are replaced by the initial ones, and it gains the
/// tables, fields and fixed rows that the game has gained since. Throws a GameError that says how it is damaged,
/// also when it holds a run whose tower is not whole, or a room that holds more than a room may. A field written
/// twice keeps its first value, and `repairs` gains a warning for it.
CustomXMLStorage readSave(std::string_view xml, CustomXMLStorage initial, const DbScheme& savedScheme,
    const DbScheme& scheme, std::vector<std::string>* repairs = nullptr);
/// The same, for a save already parsed.
CustomXMLStorage readSave(CustomXMLStorage save, CustomXMLStorage initial, const DbScheme& savedScheme,
    const DbScheme& scheme, std::vector<std::string>* repairs = nullptr);

/// Brings each number of the save that is out of its range to the nearest value in it, and each name that is not
/// among those of its field to the default, with a warning each. A quest that is there twice keeps its first record,
/// and a running quest that leads to no room of the tower starts afresh. `initial` gives the values that only the
/// game sets.
void keepInRange(CustomXMLStorage& data, const CustomXMLStorage& initial);

/// The fields as they are to be stored: a number that was left out becomes 0, and one that is not a number is a
/// GameError.
std::shared_ptr<const Attributes> withSoundNumbers(std::string_view table, std::shared_ptr<const Attributes> fields);

} // namespace vantor::GameTables
