#pragma once

#include "core/catalogs/Catalog.h"

namespace vantor {

/// Every item of the game, by identity.
class GameItemsDataManager {
public:
    static GameItemsDataManager& getI();

    /// Null for an unknown identity.
    const DbObject* getDataForItemWithName(std::string_view identity) const { return items.find(identity); }
    /// Throws a GameError for an unknown identity.
    const DbObject& require(std::string_view identity) const { return items.require(identity); }
    /// The items whose field has this value, last record first.
    std::vector<DbObject> getListOfDataWithParam(std::string_view field, std::string_view value) const;

private:
    Catalog items{"game_items", "identity"};
};

} // namespace vantor
