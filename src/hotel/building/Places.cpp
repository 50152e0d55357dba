/*
 * Translates between floor numbers, room words and the names that the scene and the store use for
 * them. The home floor has a name without a number in it, so both directions treat it apart.
 */
#include "hotel/building/Places.h"

#include "engine/scene/Object.h"

#include <fmt/format.h>

#include <charconv>

namespace vantor {

namespace {

constexpr std::string_view floorPrefix = "floor_";
constexpr std::string_view roomPrefix = "room_";

} // namespace

std::string floorNameOf(int number)
{
    return number == homeFloorNumber ? homeName : fmt::format("{}{}", floorPrefix, number);
}

std::optional<int> findFloorNumber(std::string_view floorName)
{
    if (floorName == homeName)
        return homeFloorNumber;

    if (floorName.starts_with(floorPrefix)) {
        int number = 0;
        const char* end = floorName.data() + floorName.size();
        const auto [stop, failure] = std::from_chars(floorName.data() + floorPrefix.size(), end, number);
        // The number must fill the rest of the name: "floor_-6" gives -6, while "floor_" and
        // "floor_5b" give nothing.
        if (failure == std::errc() && stop == end)
            return number;
    }
    return std::nullopt;
}

int floorNumberOf(std::string_view floorName)
{
    if (const auto number = findFloorNumber(floorName))
        return *number;
    throw GameError(fmt::format("\"{}\" is not the name of a floor", floorName));
}

std::string roomWordOf(std::string_view roomName)
{
    // Cuts five characters without comparing them with the prefix. The `min` keeps `substr` from
    // throwing at a shorter name: "Home" gives "".
    return std::string(roomName.substr(std::min(roomPrefix.size(), roomName.size())));
}

std::string roomNameOf(std::string_view roomWord)
{
    return fmt::format("{}{}", roomPrefix, roomWord);
}

std::string knownFieldOf(std::string_view roomWord)
{
    return fmt::format("{}_known", roomWord);
}

std::string triggerNameOf(std::string_view roomWord)
{
    return fmt::format("{}_trigger", roomWord == "center" ? "hall" : roomWord);
}

} // namespace vantor
