/*
 * Reaches the item table through the runtime's service lookup and filters its records by the text
 * of one field.
 */
#include "core/catalogs/GameItemsDataManager.h"

#include "engine/Runtime.h"

namespace vantor {

GameItemsDataManager& GameItemsDataManager::getI()
{
    return service<GameItemsDataManager>();
}

std::vector<DbObject> GameItemsDataManager::getListOfDataWithParam(std::string_view field, std::string_view value) const
{
    std::vector<DbObject> matches;
    // Walking backwards puts the last record first.
    std::copy_if(items.records().rbegin(), items.records().rend(), std::back_inserter(matches),
        [&](const DbObject& item) { return item.getDataValue(field) == value; });
    return matches;
}

} // namespace vantor
