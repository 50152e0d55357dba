/*
 * Splits an SVG into sprites, styles and other drawings, then builds a small document around one
 * sprite. Top-level groups with an id or a data-name are sprites; the rest is indexed by the ids
 * it holds. To build a document, references are followed from the sprite and the styles, first
 * through this file and then through the materials, until nothing new turns up. The constructor
 * alters the parsed tree, so ids in it may differ from those in the file.
 */
#include "SvgFile.h"

#include <algorithm>
#include <fmt/core.h>
#include <sstream>

namespace vantor::bake {

namespace {

constexpr std::string_view spritePrefix = "sprite-";

bool isA(pugi::xml_node node, std::string_view name)
{
    return node.name() == name;
}

template <typename Visit>
void walk(pugi::xml_node node, const Visit& visit)
{
    visit(node);
    for (auto child : node.children())
        walk(child, visit);
}

// Collects "a" and "b" from "url(#a) url(#b)". Where the closing bracket is missing, the id runs
// to the end of the text.
void addUrls(std::string_view text, std::vector<std::string>& ids)
{
    constexpr std::string_view opening = "url(#";
    for (auto at = text.find(opening); at != text.npos; at = text.find(opening, at)) {
        at += opening.size();
        ids.emplace_back(text.substr(at, text.find(')', at) - at));
    }
}

std::vector<std::string> idsUsedBy(pugi::xml_node node)
{
    // A node's value holds text such as the CSS inside a style, while links and paints stand in
    // attributes.
    std::vector<std::string> ids;
    addUrls(node.value(), ids);
    for (auto attribute : node.attributes()) {
        const std::string_view value = attribute.value();
        if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#'))
            ids.emplace_back(value.substr(1));
        addUrls(value, ids);
    }
    return ids;
}

bool holds(pugi::xml_node part, const std::string& id)
{
    // find_node searches below `part` and does not test `part` itself.
    return part.find_node([&](pugi::xml_node node) { return id == node.attribute("id").value(); });
}

} // namespace

SvgFile::SvgFile(fs::path path)
    : XmlFile(std::move(path))
{
    for (auto child : xml.document_element().children()) {
        if (isA(child, "g") && (child.attribute("id") || child.attribute("data-name")))
            spriteNodes.push_back(child);
        else
            addPart(child);
    }
    // This must come between the two rounds of addPart: partsById then holds the shared drawings
    // alone, which shows whether a sprite's id is also theirs, and the sprites are indexed
    // afterwards under their new ids.
    setSpriteIdsApart();
    for (auto sprite : spriteNodes)
        addPart(sprite);
}

std::string SvgFile::nameOf(pugi::xml_node sprite)
{
    return sprite.attribute("data-name").value();
}

std::string SvgFile::documentFor(pugi::xml_node sprite, const SvgFile& materials) const
{
    pugi::xml_document document;
    auto root = document.append_child("svg");
    for (auto attribute : xml.document_element().attributes())
        root.append_copy(attribute);
    // The namespaces are removed before being added again, since an attribute given twice is not
    // well-formed XML.
    for (const char* name : {"width", "height", "viewBox", "xmlns", "xmlns:xlink"})
        root.remove_attribute(name);
    root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    root.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";

    // The sheet's styles follow those of the materials, so that between rules of equal weight the
    // sheet's wins.
    std::vector<pugi::xml_node> parts{sprite};
    parts.insert(parts.end(), materials.styles.begin(), materials.styles.end());
    parts.insert(parts.end(), styles.begin(), styles.end());
    // The list grows while it is walked, hence the index. If the sprite uses gradient a and a
    // links to b, then a is appended, walked in its turn, and brings in b. Skipping parts already
    // listed also ends circular references.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        walk(parts[i], [&](pugi::xml_node node) {
            for (const auto& id : idsUsedBy(node)) {
                auto part = holds(sprite, id) ? sprite : partWith(id);
                if (!part && !(part = materials.partWith(id)))
                    throw(node.root() == xml ? *this : materials).locate(node).error("nothing has the id " + id);
                if (std::ranges::find(parts, part) == parts.end())
                    parts.push_back(part);
            }
        });
    }

    root.append_copy(sprite);
    auto defs = root.append_child("defs");
    // The sprite at the front is left out because it has just been copied to be drawn; parts in
    // defs show only where something refers to them.
    std::for_each(parts.begin() + 1, parts.end(), [&](pugi::xml_node part) { defs.append_copy(part); });
    std::ostringstream out;
    document.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return std::move(out).str();
}

void SvgFile::addPart(pugi::xml_node part)
{
    if (isA(part, "defs")) {
        for (auto child : part.children())
            addPart(child);
    } else if (isA(part, "style")) {
        styles.push_back(part);
    } else {
        // For a group around a path with the id "hand", "hand" leads to the whole group. emplace
        // keeps the first holder of an id, so shared drawings win over sprites.
        walk(part, [&](pugi::xml_node node) {
            if (const auto id = node.attribute("id"))
                partsById.emplace(id.value(), part);
        });
    }
}

/// A sprite may be called "hand" or "glow" without hiding the material of that name.
void SvgFile::setSpriteIdsApart()
{
    std::set<std::string> spriteIds;
    for (auto sprite : spriteNodes) {
        const std::string id = sprite.attribute("id").value();
        if (!sprite.attribute("data-name"))
            sprite.append_attribute("data-name") = id.c_str();
        // Sprite "hand" becomes "sprite-hand" and keeps "hand" as its data-name. A sprite without
        // an id gets none, as assigning to a missing pugixml attribute does nothing.
        sprite.attribute("id") = fmt::format("{}{}", spritePrefix, id).c_str();
        if (!partsById.contains(id))
            spriteIds.insert("#" + id);
    }
    // A document is a node by pugixml's design; only the handle to its root is passed.
    walk(xml, [&](pugi::xml_node node) { // NOLINT(cppcoreguidelines-slicing)
        // Links in `use` alone are renamed, so url(#glow) still means the material even if a
        // sprite is called "glow".
        for (auto link : {node.attribute("href"), node.attribute("xlink:href")}) {
            if (isA(node, "use") && spriteIds.contains(link.value()))
                link = fmt::format("#{}{}", spritePrefix, link.value() + 1).c_str();
        }
    });
}

pugi::xml_node SvgFile::partWith(const std::string& id) const
{
    const auto found = partsById.find(id);
    return found == partsById.end() ? pugi::xml_node() : found->second;
}

} // namespace vantor::bake
