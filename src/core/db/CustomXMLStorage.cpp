/*
 * Turns the store's XML text into a tree of tables and records, and the tree back into text.
 * Reading goes through pugixml and then copies everything into nodes of the store's own, so the
 * parsed document can be dropped. Writing is done by hand and can reuse the texts of tables and
 * records from earlier calls, which holds only if the caller drops the text of whatever has
 * changed.
 */
#include "core/db/CustomXMLStorage.h"

#include "engine/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>

namespace vantor {
namespace {

/// Tables and records need two levels. The limit keeps a hostile file from exhausting the stack.
constexpr size_t deepestLevel = 16;
/// That of a room object, which most records are.
constexpr size_t usualFieldCount = 6;

std::shared_ptr<CustomXMLNode> parseNode(pugi::xml_node element, size_t level)
{
    // By default pugixml drops comments and the blank space between elements, so what is refused
    // here is text between the tags, or nesting beyond the limit.
    if (element.type() != pugi::node_element || level > deepestLevel)
        throw GameError(fmt::format("stray content in \"{}\"", element.parent().name()));

    auto attributes = std::make_shared<Attributes>();
    attributes->reserve(usualFieldCount);
    for (auto attribute = element.first_attribute(); attribute; attribute = attribute.next_attribute())
        attributes->emplace_back(attribute.name(), attribute.value());

    auto node = std::make_shared<CustomXMLNode>(CustomXMLNode{element.name(), std::move(attributes), {}});
    for (auto child = element.first_child(); child; child = child.next_sibling())
        node->appendChild(parseNode(child, level + 1));
    return node;
}

bool needsEscape(char letter)
{
    // Tabs and line breaks count too: left bare in an attribute, they would be read back as
    // spaces. The cast matters where char is signed, since the bytes of UTF-8 letters beyond ASCII
    // would be negative there and pass for control characters.
    return letter == '&' || letter == '<' || letter == '"' || static_cast<unsigned char>(letter) < ' ';
}

// A run of plain letters goes in at once: the store is written whenever the game saves.
void writeEscaped(std::string& xml, std::string_view text)
{
    while (!text.empty()) {
        const size_t plain = static_cast<size_t>(std::ranges::find_if(text, needsEscape) - text.begin());
        xml.append(text.substr(0, plain));
        if (plain == text.size())
            return;
        // The letter goes out as its decimal code: "a<b" becomes "a", then "&#60;", then "b".
        xml += fmt::format("&#{};", static_cast<int>(text[plain]));
        text.remove_prefix(plain + 1);
    }
}

void writeNode(std::string& xml, const CustomXMLNode& node, size_t level)
{
    xml.append(level, '\t').append(1, '<').append(node.nodeName);
    for (const auto& [name, text] : *node.attributes) {
        xml += ' ';
        xml.append(name).append("=\"");
        writeEscaped(xml, text);
        xml += '"';
    }
    // A node without children closes itself, and writeTable hands an empty table here to get the
    // same form.
    if (node.childNodes.empty()) {
        xml += "/>\n";
        return;
    }
    xml += ">\n";
    for (const auto& child : node.childNodes)
        writeNode(xml, *child, level + 1);
    xml.append(level, '\t').append("</").append(node.nodeName).append(">\n");
}

/// A table at the top of the document, with the text of each record that has one kept.
void writeTable(std::string& xml, const CustomXMLNode& table, CustomXMLStorage::RecordTexts& keptRecords)
{
    // The root stands at level 0 and the tables at 1. The layout has to match that of writeNode,
    // so that a record's text is the same whether kept or written afresh.
    constexpr size_t recordLevel = 2;
    if (table.childNodes.empty()) {
        writeNode(xml, table, recordLevel - 1);
        return;
    }
    xml.append("\t<").append(table.nodeName);
    for (const auto& [name, text] : *table.attributes) {
        xml.append(" ").append(name).append("=\"");
        writeEscaped(xml, text);
        xml += '"';
    }
    xml += ">\n";
    for (const auto& record : table.childNodes) {
        // The key is the node's address. An entry must be erased before its record changes or is
        // freed, or else the old text would be written, perhaps for another record that has come
        // to lie at the same address.
        auto known = keptRecords.find(record.get());
        if (known == keptRecords.end()) {
            std::string text;
            writeNode(text, *record, recordLevel);
            known = keptRecords.emplace(record.get(), std::move(text)).first;
        }
        xml += known->second;
    }
    xml.append("\t</").append(table.nodeName).append(">\n");
}

std::shared_ptr<CustomXMLNode> copyNode(const CustomXMLNode& node)
{
    // The new node takes the same attribute list by pointer, so copying costs one node for each
    // record and no field texts.
    auto copy = std::make_shared<CustomXMLNode>(CustomXMLNode{node.nodeName, node.attributes, {}});
    copy->childNodes.reserve(node.childNodes.size());
    for (const auto& child : node.childNodes)
        copy->childNodes.push_back(copyNode(*child));
    return copy;
}

} // namespace

CustomXMLStorage::CustomXMLStorage(std::string_view xml)
{
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result)
        throw GameError(fmt::format("{} at byte {}", result.description(), result.offset));
    const pugi::xml_node root = document.child("root");
    if (!root)
        throw GameError("no root element");

    for (const pugi::xml_node table : root.children()) {
        // Each table is added as soon as it is parsed, so this search sees all the earlier ones. A
        // second table of the same name could never be reached by find and would share the first
        // one's kept text.
        if (find(table.name()))
            throw GameError(fmt::format("two tables named \"{}\"", table.name()));
        tables.push_back(parseNode(table, 1));
    }
}

CustomXMLStorage CustomXMLStorage::fromResource(std::string_view name)
{
    return fromResource(name, Runtime::current().options().dataFolder);
}

CustomXMLStorage CustomXMLStorage::fromResource(std::string_view name, const Path& dataFolder)
{
    try {
        // A missing resource is read as empty text, which pugixml refuses, so it ends in the same
        // error as a broken one.
        return CustomXMLStorage(Resources::textIn(dataFolder, name).value_or(""));
    } catch (const GameError& error) {
        throw GameError(fmt::format("The resource \"{}\" is missing or broken: {}", name, error.what()));
    }
}

std::string CustomXMLStorage::getXML() const
{
    // Starting with nothing kept makes every table and record be written from the tree as it is
    // now.
    TableTexts none;
    RecordTexts noRecords;
    return getXML(none, noRecords);
}

std::string CustomXMLStorage::getXML(TableTexts& kept, RecordTexts& keptRecords) const
{
    constexpr size_t usualSize = 256 * 1024;
    std::string xml;
    // Room is taken up front to spare the string repeated growth while the tables are appended.
    xml.reserve(usualSize);
    xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>\n";
    for (const auto& table : tables) {
        // A kept table is appended without a look at its records, so a changed record needs its
        // table's text dropped as well as its own. After one change in a table of 500 records, the
        // table is put together again from 499 kept texts and a new one.
        auto known = kept.find(table->nodeName);
        if (known == kept.end()) {
            std::string text;
            writeTable(text, *table, keptRecords);
            known = kept.emplace(table->nodeName, std::move(text)).first;
        }
        xml += known->second;
    }
    xml += "</root>\n";
    return xml;
}

CustomXMLStorage CustomXMLStorage::copy() const
{
    CustomXMLStorage copied;
    copied.tables.reserve(tables.size());
    for (const auto& table : tables)
        copied.tables.push_back(copyNode(*table));
    return copied;
}

// The constness covers the list of tables, not the nodes: callers get a node they can change, and
// must then drop its kept text themselves.
CustomXMLNode* CustomXMLStorage::find(std::string_view table) const
{
    const auto found = std::ranges::find(tables, table, &CustomXMLNode::nodeName);
    return found == tables.end() ? nullptr : found->get();
}

CustomXMLNode& CustomXMLStorage::require(std::string_view table) const
{
    if (CustomXMLNode* found = find(table))
        return *found;
    throw GameError(fmt::format("no table \"{}\"", table));
}

} // namespace vantor
