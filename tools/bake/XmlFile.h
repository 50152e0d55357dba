#pragma once

#include "Files.h"

#include <pugixml.hpp>

namespace vantor::bake {

/// A parsed XML file that can say on which line each of its nodes stands.
class XmlFile {
public:
    explicit XmlFile(fs::path file);

    Location locate(pugi::xml_node node) const { return locate(node.offset_debug()); }

    pugi::xml_document xml;

private:
    Location locate(std::ptrdiff_t offset) const;

    fs::path file;
    std::string text;
};

} // namespace vantor::bake
