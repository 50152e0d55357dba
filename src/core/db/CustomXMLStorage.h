#pragma once

#include <map>
#include <unordered_map>

#include "core/db/CustomXMLNode.h"
#include "platform/Files.h"

namespace vantor {

/// One parsed document of the store: its tables, in order.
class CustomXMLStorage {
public:
    CustomXMLStorage() = default;
    /// Throws a GameError at text that is no such document.
    explicit CustomXMLStorage(std::string_view xml);
    /// One of the game's own documents: "Db" or "DbScheme".
    static CustomXMLStorage fromResource(std::string_view name);
    /// The same from the given data folder, on any thread.
    static CustomXMLStorage fromResource(std::string_view name, const Path& dataFolder);

    std::string getXML() const;
    /// The text of each table, by its name.
    using TableTexts = std::map<std::string, std::string, std::less<>>;
    /// The text of each record, by its node.
    using RecordTexts = std::unordered_map<const CustomXMLNode*, std::string>;
    /// The same, taking a table's text from `kept` where it is there, and keeping there that of every other table; and
    /// so for the records of those tables in `keptRecords`.
    std::string getXML(TableTexts& kept, RecordTexts& keptRecords) const;
    /// A tree of its own, which shares only the attributes: those are replaced, never changed.
    CustomXMLStorage copy() const;

    /// Null when there is no such table.
    CustomXMLNode* find(std::string_view table) const;
    /// Throws a GameError when there is no such table.
    CustomXMLNode& require(std::string_view table) const;

    std::vector<std::shared_ptr<CustomXMLNode>> tables;
};

} // namespace vantor
