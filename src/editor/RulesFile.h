#pragma once

#include <pugixml.hpp>

#include <string_view>
#include <vector>

/// The designer's copy of the room rules. Every failure is a GameError whose text is fit to be shown.
namespace vantor::RulesFile {

/// The collection in which a var's name is a sprite.
constexpr std::string_view varCollection = "objects";

/// Refuses rules that the editor could not show, and so could not write back unharmed.
pugi::xml_document read();
/// Replaces the file in one step. It is never created.
void write(const pugi::xml_document& rules);

/// "any", then "bg1" to "bg26".
const std::vector<std::string>& bgVars();

} // namespace vantor::RulesFile
