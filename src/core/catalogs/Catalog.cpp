/*
 * Fetches a table once, when constructed, and indexes its records by the text of their key field
 * for lookup.
 */
#include "core/catalogs/Catalog.h"

#include "core/db/DbManager.h"
#include "engine/scene/Object.h"

#include <fmt/format.h>

namespace vantor {

Catalog::Catalog(std::string_view table, std::string_view keyField)
    : tableName(table)
    , list(db().fetch(table))
{
    for (size_t i = 0; i < list.size(); ++i) {
        // The index holds positions in the list, so the list must keep its order afterwards.
        const std::string key = list[i].getDataValue(keyField);
        // emplace refuses a key already present, so a duplicate stops the construction.
        if (!positions.emplace(key, i).second)
            throw GameError(fmt::format("\"{}\" is in {} twice", key, table));
    }
}

const DbObject* Catalog::find(std::string_view key) const
{
    const auto found = positions.find(key);
    return found == positions.end() ? nullptr : &list[found->second];
}

// For keys that must exist; where a missing one is normal, find returns null instead.
const DbObject& Catalog::require(std::string_view key) const
{
    if (const DbObject* record = find(key))
        return *record;
    throw GameError(fmt::format("\"{}\" is not in {}", key, tableName));
}

} // namespace vantor
