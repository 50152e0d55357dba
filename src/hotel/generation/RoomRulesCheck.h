#pragma once

#include "core/db/GameTables.h"

#include <pugixml.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace vantor {

/// Refuses room rules that could stop a tower half built: a missing or malformed attribute, a point that may neither
/// stay empty nor be filled, a main point that could only repeat itself, an unknown thing, a thing that holds itself,
/// or a room that could hold more things than a room may. Rules that pass furnish every room.
class RoomRulesCheck {
public:
    /// The most things that the rules may put into one room.
    static constexpr std::size_t mostObjectsInRoom = GameTables::mostThingsInRoom;

    /// What a main var's `bg` may be: "any", then "bg1" to "bg26".
    static const std::vector<std::string>& backgrounds();

    /// Throws a GameError that names the first fault found.
    static void check(const pugi::xml_document& rules);
    /// A GameError that names the element and what is wrong with it.
    [[noreturn]] static void fail(pugi::xml_node element, std::string_view fault);

private:
    explicit RoomRulesCheck(const pugi::xml_document& rules);

    void checkMainPoint(std::string_view room);
    /// The most things that a point and all below it may bring, with `above` of them already in the room.
    std::size_t mostThingsAt(pugi::xml_node point, std::size_t above);
    std::size_t mostThingsOf(pugi::xml_node var, std::size_t above);
    std::size_t mostThingsUnder(pugi::xml_node holder, std::size_t above);
    void checkCandidates(pugi::xml_node point);

    const pugi::xml_document& rules;
    pugi::xml_node shared;
    /// Of the shared vars measured so far, and those whose points are being measured: meeting one of those again
    /// means that it holds itself.
    std::unordered_map<const void*, std::size_t> measured;
    std::unordered_set<const void*> open;
};

} // namespace vantor
