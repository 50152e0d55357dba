/*
 * Loads the rules into a pugixml document and writes them back. read checks what the editor later
 * relies on, such as numeric places, known backgrounds and point names that are unique within a
 * var, so the maker can index and match without testing again. Faults go through fail, which
 * throws a GameError with the file's path. The depth is measured before checkVars runs, because
 * that function recurses.
 */
#include "editor/RulesFile.h"

#include "core/Numbers.h"
#include "engine/graphics/SpriteLibrary.h"
#include "engine/scene/Object.h"
#include "hotel/generation/RandomRoomGenerator.h"
#include "hotel/generation/RoomRulesCheck.h"

#include <sstream>

namespace vantor::RulesFile {
namespace {

/// Of elements: a var and its point for each thing that one room can hold, below the data, a room and its main point.
/// The limit keeps a hostile file from exhausting the stack.
constexpr int deepestLevel = 2 * static_cast<int>(RoomRulesCheck::mostObjectsInRoom) + 3;

/// Measures without recursion.
class DepthGauge final : public pugi::xml_tree_walker {
public:
    // Returning false stops the walk and makes traverse return false, which read reports as nested
    // too deep.
    bool for_each(pugi::xml_node& /*node*/) override { return depth() <= deepestLevel; }
};

[[noreturn]] void fail(std::string_view fault)
{
    throw GameError(fmt::format("The rules file {}.\n{}", fault, RandomRoomGenerator::editedRulesFile().string()));
}

void expect(bool isSound, pugi::xml_node node, std::string_view fault)
{
    if (!isSound)
        fail(fmt::format("is malformed: {} \"{}\" {}", node.name(), node.attribute("name").value(), fault));
}

void checkPlace(pugi::xml_node node)
{
    for (const char* axis : {"x", "y"})
        expect(Converter::tryParseFloat(node.attribute(axis).value()).has_value(), node, "needs a numeric x and y");
}

void checkVars(pugi::xml_node holder)
{
    for (const pugi::xml_node var : holder.children("var")) {
        expect(SpriteLibrary::get().find(varCollection, var.attribute("name").value()), var, "has no picture");
        checkPlace(var);
        // Only vars directly in a main point need a background; those of nested points and of the
        // shared list are passed over.
        if (std::string_view(holder.name()) == "main_point")
            expect(std::ranges::count(bgVars(), var.attribute("bg").value()) > 0, var, "has no known background");
        for (const pugi::xml_node point : var.children("point")) {
            const char* name = point.attribute("name").value();
            // The search finds the first point of that name, so a second one is not equal to it
            // and fails. Vars may repeat, as their repeats are their weight.
            expect(var.find_child_by_attribute("point", "name", name) == point, point, "needs a name of its own");
            checkPlace(point);
            checkVars(point);
        }
    }
}

pugi::xml_node requireElement(const pugi::xml_document& rules, const std::string& path)
{
    const pugi::xml_node element = rules.first_element_by_path(path.c_str());
    if (!element)
        fail("is malformed: it has no " + path);
    return element;
}

} // namespace

pugi::xml_document read()
{
    const std::optional<std::string> text = readFile(RandomRoomGenerator::editedRulesFile());
    if (!text)
        fail("is missing");

    pugi::xml_document rules;
    // Comments and the declaration are parsed so that a later save writes them out again; the
    // default options drop them.
    constexpr unsigned keepingComments = pugi::parse_default | pugi::parse_comments | pugi::parse_declaration;
    if (const auto result = rules.load_buffer(text->data(), text->size(), keepingComments); !result)
        fail(fmt::format("is malformed: {} at byte {}", result.description(), result.offset));
    if (DepthGauge gauge; !rules.traverse(gauge))
        fail(fmt::format("is malformed: its points are nested more than {} deep", RoomRulesCheck::mostObjectsInRoom));

    for (const int mode : {leftRoomMode, rightRoomMode, centerRoomMode}) {
        const auto point = requireElement(rules, "data/" + RandomRoomGenerator::checkRoomMode(mode) + "/main_point");
        checkPlace(point);
        checkVars(point);
    }
    // The shared list itself needs no place, only its vars and their points do.
    checkVars(requireElement(rules, "data/indpndnt"));
    return rules;
}

void write(const pugi::xml_document& rules)
{
    const Path file = RandomRoomGenerator::editedRulesFile();
    // exists also returns false on a file system error, so that counts as missing too. A save does
    // not bring back a file that is gone.
    if (std::error_code ignored; !std::filesystem::exists(file, ignored))
        fail("is missing");

    // The whole text is built in memory before the file is touched.
    std::ostringstream text;
    rules.save(text, "  ");
    if (const auto failure = replaceFile(file, text.str()))
        fail("could not be written: " + failure->error.message());
}

const std::vector<std::string>& bgVars()
{
    return RoomRulesCheck::backgrounds();
}

} // namespace vantor::RulesFile
