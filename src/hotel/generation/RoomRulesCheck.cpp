/*
 * Walks a document of room rules and throws at the first fault. For each of the three rooms it
 * checks the main point and its candidates, then follows every candidate down through nested
 * points, either its own or those of the shared var with the same name, and adds up the most
 * things the room could come to hold. Lower points are checked as the walk reaches them. What a
 * shared var can bring is remembered in the checker, so one measurement serves all three rooms.
 */
#include "hotel/generation/RoomRulesCheck.h"

#include "core/Numbers.h"
#include "engine/scene/Object.h"
#include "hotel/generation/RandomRoomGenerator.h"
#include "hotel/generation/RoomObjectRecord.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace vantor {
namespace {

constexpr std::array pointAttributes{"name", "x", "y", "can_empty"};
constexpr std::array mainPointAttributes{"x", "y", "can_empty"};
constexpr std::array varAttributes{"name", "x", "y", "use_indpndnt"};
constexpr std::array mainVarAttributes{"bg", "is_unique"};
constexpr int backgroundCount = 26;
/// Far beyond any room, yet the sum of a room's offsets stays a number.
constexpr float farthestOffset = 100'000;

/// A name from the file, cut short enough for the notice window.
std::string_view shortened(std::string_view name)
{
    constexpr size_t longestName = 40;
    // A shorter name comes back whole. The result points into the caller's text and must not
    // outlive it.
    return name.substr(0, longestName);
}

bool isTrue(pugi::xml_node element, const char* attribute)
{
    // Only the exact word "True" counts. pugixml reads a missing attribute as an empty string,
    // which is therefore false.
    return std::string_view(element.attribute(attribute).value()) == "True";
}

template <size_t count>
void requireAttributes(pugi::xml_node element, const std::array<const char*, count>& attributes)
{
    for (const char* attribute : attributes) {
        if (!element.attribute(attribute))
            RoomRulesCheck::fail(element, fmt::format("lacks the attribute \"{}\"", attribute));
    }
    for (const char* axis : {"x", "y"}) {
        const auto offset = Converter::tryParseFloat(element.attribute(axis).value());
        // An axis that is absent is passed over here, because the loop above has already refused
        // it wherever the list demands it. An offset of exactly 100,000 either way still passes.
        if (element.attribute(axis) && (!offset || std::abs(*offset) > farthestOffset))
            RoomRulesCheck::fail(element, "has a place that is not a number, or lies beyond any room");
    }
}

} // namespace

void RoomRulesCheck::check(const pugi::xml_document& rules)
{
    RoomRulesCheck checker(rules);
    for (const int mode : {leftRoomMode, rightRoomMode, centerRoomMode})
        checker.checkMainPoint(RandomRoomGenerator::checkRoomMode(mode));
}

const std::vector<std::string>& RoomRulesCheck::backgrounds()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all{"any"};
        for (int number = 1; number <= backgroundCount; ++number)
            all.push_back(fmt::format("bg{}", number));
        return all;
    }();
    return names;
}

// Not by its whole path, which a deep file makes too long to read.
void RoomRulesCheck::fail(pugi::xml_node element, std::string_view fault)
{
    pugi::xml_node part = element;
    // Climbs until the part's grandparent is the document, which leaves the section directly under
    // the root. From a var at data/room/main_point/var it goes to main_point, then to the room,
    // and stops there.
    while (part.parent() && part.parent().parent() && part.parent().parent().type() != pugi::node_document)
        part = part.parent();
    throw GameError(fmt::format("{} \"{}\" of \"{}\" at byte {} {}", shortened(element.name()),
        shortened(element.attribute("name").value()), shortened(part.name()), element.offset_debug(), fault));
}

// If the section is missing, shared is a null node: lookups in it find nothing, and a var that
// refers to it counts as one thing.
RoomRulesCheck::RoomRulesCheck(const pugi::xml_document& rules)
    : rules(rules)
    , shared(rules.child("data").child("indpndnt"))
{
}

void RoomRulesCheck::checkMainPoint(std::string_view room)
{
    // A child of a null pugixml node is null again, so a missing root or room ends in the same
    // error as a missing main point.
    const pugi::xml_node point = rules.child("data").child(std::string(room).c_str()).child("main_point");
    if (!point)
        throw GameError(fmt::format("the {} room has no main point", room));
    requireAttributes(point, mainPointAttributes);
    // Has to come before the loops below, which take every child for a var with a name.
    checkCandidates(point);

    // Holds names, not vars: two common candidates called "a" and a unique "b" leave just one
    // entry, and the point is refused unless it may stay empty.
    std::set<std::string_view> common;
    for (const pugi::xml_node var : point.children()) {
        requireAttributes(var, mainVarAttributes);
        if (std::ranges::count(backgrounds(), var.attribute("bg").value()) == 0)
            fail(var, "has no known background");
        if (!isTrue(var, "is_unique"))
            common.insert(var.attribute("name").value());
    }
    // Otherwise each roll could bring back only the last main thing of the room, or a unique one.
    if (!isTrue(point, "can_empty") && common.size() < 2)
        fail(point, "needs two candidates of different names that are not unique");

    if (mostThingsAt(point, 0) > mostObjectsInRoom)
        fail(point, fmt::format("can put more than {} things into one room", mostObjectsInRoom));
}

void RoomRulesCheck::checkCandidates(pugi::xml_node point)
{
    // Every child is a candidate.
    for (const pugi::xml_node child : point.children()) {
        // Children include any text or comment nodes that the parser kept, and these are refused
        // as well.
        if (child.type() != pugi::node_element || std::string_view(child.name()) != "var")
            fail(point, fmt::format("holds \"{}\", which is not a var", shortened(child.name())));
        requireAttributes(child, varAttributes);
        if (!isRoomObjectName(child.attribute("name").value()))
            fail(child, "is no thing that a room can hold");
    }
    if (!point.first_child() && !isTrue(point, "can_empty"))
        fail(point, "has no candidate, yet may not stay empty");
}

std::size_t RoomRulesCheck::mostThingsAt(pugi::xml_node point, std::size_t above)
{
    // One candidate fills a point, so the costliest one counts: candidates that bring 1 and 3
    // things make 3, and a point without candidates makes 0.
    std::size_t most = 0;
    for (const pugi::xml_node var : point.children())
        most = std::max(most, mostThingsOf(var, above));
    return most;
}

std::size_t RoomRulesCheck::mostThingsOf(pugi::xml_node var, std::size_t above)
{
    // So that the walk never goes deeper than a room's things, however deep the file.
    if (above + 1 > mostObjectsInRoom)
        fail(var, fmt::format("lies under more than {} things", mostObjectsInRoom));
    // Only the exact word "False" makes the var's own points count; any other value sends the walk
    // to the shared var.
    if (std::string_view(var.attribute("use_indpndnt").value()) == "False")
        return 1 + mostThingsUnder(var, above + 1);

    const pugi::xml_node holder = shared.find_child_by_attribute("var", "name", var.attribute("name").value());
    if (!holder)
        return 1;
    // If shared var A holds B and B holds A, both are in open when A comes up again, and the walk
    // ends here with a clearer message than the limit on depth would give.
    if (open.contains(holder.internal_object()))
        fail(var, "holds itself");
    // The remembered number was measured in another place, perhaps with fewer things above. That
    // is enough, because mostThingsUnder adds it to its own sum and tests the limit again.
    if (const auto found = measured.find(holder.internal_object()); found != measured.end())
        return 1 + found->second;
    open.insert(holder.internal_object());
    const std::size_t most = mostThingsUnder(holder, above + 1);
    open.erase(holder.internal_object());
    // Leaves out the holder itself, for which each return adds 1. The number does not depend on
    // above, which only decides whether the walk fails, and so it can be reused anywhere.
    measured.emplace(holder.internal_object(), most);
    return 1 + most;
}

std::size_t RoomRulesCheck::mostThingsUnder(pugi::xml_node holder, std::size_t above)
{
    std::size_t most = 0;
    for (const pugi::xml_node point : holder.children("point")) {
        requireAttributes(point, pointAttributes);
        checkCandidates(point);
        // Points add up, since all of them may be filled at once. With one thing above and points
        // worth 2 and 3, the second is walked with 3 above it, the sum is 5, and 1 + 5 is held
        // against the limit.
        most += mostThingsAt(point, above + most);
        if (above + most > mostObjectsInRoom)
            fail(point, fmt::format("can put more than {} things into one room", mostObjectsInRoom));
    }
    return most;
}

} // namespace vantor
