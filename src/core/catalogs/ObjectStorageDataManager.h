#pragma once

#include "core/catalogs/Catalog.h"

namespace vantor {

/// The kinds of room object, by name.
class ObjectStorageDataManager {
public:
    static ObjectStorageDataManager& getI();

    /// Null for an unknown kind.
    const DbObject* getDataForItemWithName(std::string_view name) const { return kinds.find(name); }
    /// Throws a GameError for an unknown kind.
    const DbObject& require(std::string_view name) const { return kinds.require(name); }

private:
    Catalog kinds{"object_storage", "name"};
};

} // namespace vantor
