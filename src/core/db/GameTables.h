#pragma once

#include "core/db/DbScheme.h"

/// What the game requires of its tables, so that whatever it loads can be played and whatever it writes can be loaded.
namespace vantor::GameTables {

/// The initial data, fitted to the scheme.
CustomXMLStorage initialData(const DbScheme& scheme);

/// Reads a save that was written with `savedScheme`. Its catalogs are replaced by the initial ones, and it gains the
/// tables, fields and fixed rows that the game has gained since. Throws a GameError that says how it is damaged.
CustomXMLStorage readSave(
    std::string_view xml, CustomXMLStorage initial, const DbScheme& savedScheme, const DbScheme& scheme);

/// The fields as they are to be stored: a number that was left out becomes 0, and one that is not a number is a
/// GameError.
std::shared_ptr<const Attributes> withSoundNumbers(std::string_view table, std::shared_ptr<const Attributes> fields);

} // namespace vantor::GameTables
