#pragma once

#include "XmlFile.h"

#include <map>

namespace vantor::bake {

/// A sheet or the materials, taken apart so that each sprite can be put together with only the parts that it uses.
class SvgFile : public XmlFile {
public:
    explicit SvgFile(fs::path file);

    const std::vector<pugi::xml_node>& sprites() const { return spriteNodes; }
    static std::string nameOf(pugi::xml_node sprite);
    /// A whole SVG document that draws one of this file's sprites.
    std::string documentFor(pugi::xml_node sprite, const SvgFile& materials) const;

private:
    void addPart(pugi::xml_node part);
    void setSpriteIdsApart();
    pugi::xml_node partWith(const std::string& id) const;

    std::vector<pugi::xml_node> spriteNodes, styles;
    std::map<std::string, pugi::xml_node> partsById; ///< For each id, the outermost drawing that holds it.
};

} // namespace vantor::bake
