#pragma once

#include "core/db/CustomXMLStorage.h"

#include <map>

namespace vantor {

/// The fields of every table, in order.
class DbScheme {
public:
    explicit DbScheme(const CustomXMLStorage& document);

    bool has(std::string_view table) const { return fields.contains(table); }
    bool has(std::string_view table, std::string_view field) const;
    /// Throws a GameError when there is no such table.
    const std::vector<std::string>& fieldsOf(std::string_view table) const;

    /// Exactly the table's fields, in order, with "" for those that are missing.
    std::shared_ptr<const Attributes> fit(std::string_view table, std::shared_ptr<const Attributes> attributes) const;

    bool operator==(const DbScheme&) const = default;

private:
    std::map<std::string, std::vector<std::string>, std::less<>> fields;
};

} // namespace vantor
