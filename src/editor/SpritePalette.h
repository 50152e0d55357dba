#pragma once

#include "engine/scene/Component.h"

#include <pugixml.hpp>

namespace vantor {

/// A scrolling grid of the pictures that a var may have.
class SpritePalette final : public Component {
public:
    Event<const std::string&> onPicked;

    /// The pictures that the rules use come first.
    void fill(const pugi::xml_document& rules);
    void highlight(const std::vector<std::string>& names);

private:
    void addCell(const std::string& sprite, int index);
};

} // namespace vantor
