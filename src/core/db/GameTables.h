#pragma once

#include "core/db/DbScheme.h"

/// What the game requires of its tables, so that whatever it loads can be played and whatever it writes can be loaded.
namespace vantor::GameTables {

/// The initial data, fitted to the scheme.
CustomXMLStorage initialData(const DbScheme& scheme);

/// Reads a save that was written with `savedScheme`. Its catalogs are replaced by the initial ones, and it gains the
/// tables, fields and fixed rows that the game has gained since. Throws a GameError that says how it is damaged,
/// also when it holds a run whose tower is not whole.
CustomXMLStorage readSave(
    std::string_view xml, CustomXMLStorage initial, const DbScheme& savedScheme, const DbScheme& scheme);

/// Brings each number of the save that is out of its range to the nearest value in it, with a warning. `initial`
/// gives the values that only the game sets.
void keepInRange(CustomXMLStorage& data, const CustomXMLStorage& initial);

/// The fields as they are to be stored: a number that was left out becomes 0, and one that is not a number is a
/// GameError.
std::shared_ptr<const Attributes> withSoundNumbers(std::string_view table, std::shared_ptr<const Attributes> fields);

} // namespace vantor::GameTables
