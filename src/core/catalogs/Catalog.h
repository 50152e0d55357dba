#pragma once

#include "core/db/DbObject.h"

#include <map>

namespace vantor {

/// A read-only table, fetched once and looked up by one of its fields.
class Catalog {
public:
    Catalog(std::string_view table, std::string_view keyField);

    const std::vector<DbObject>& records() const { return list; }
    /// Null when there is no such record.
    const DbObject* find(std::string_view key) const;
    /// Throws a GameError when there is no such record.
    const DbObject& require(std::string_view key) const;

private:
    std::string tableName;
    std::vector<DbObject> list;
    std::map<std::string, size_t, std::less<>> positions;
};

} // namespace vantor
