/*
 * Learns each table's field names, in order, from a document, then reshapes records to match. The
 * constructor alone fills the map; lookups and `fit` only read it.
 */
#include "core/db/DbScheme.h"

#include "engine/scene/Object.h"

#include <fmt/format.h>

#include <algorithm>

namespace vantor {

DbScheme::DbScheme(const CustomXMLStorage& document)
{
    for (const auto& table : document.tables) {
        // Entered before its fields are read, so a table without any is still known.
        auto& names = fields[table->nodeName];
        for (const auto& field : table->childNodes)
            names.push_back(field->attribute("name"));
    }
}

bool DbScheme::has(std::string_view table, std::string_view field) const
{
    // The table is checked first because `fieldsOf` throws for an unknown one.
    return has(table) && std::ranges::count(fieldsOf(table), field) > 0;
}

const std::vector<std::string>& DbScheme::fieldsOf(std::string_view table) const
{
    const auto found = fields.find(table);
    if (found == fields.end())
        throw GameError(fmt::format("no table \"{}\" in the scheme", table));
    return found->second;
}

std::shared_ptr<const Attributes> DbScheme::fit(
    std::string_view table, std::shared_ptr<const Attributes> attributes) const
{
    const auto& names = fieldsOf(table);
    // Only names and order are compared; a matching record keeps its shared list, uncopied.
    if (std::ranges::equal(*attributes, names, {}, &Attributes::value_type::first))
        return attributes;

    auto fitted = std::make_shared<Attributes>();
    for (const std::string& name : names) {
        // With fields a, b, a record of b="2", c="3" becomes a="", b="2".
        const std::string* text = findAttribute(*attributes, name);
        fitted->emplace_back(name, text ? *text : std::string());
    }
    return fitted;
}

} // namespace vantor
