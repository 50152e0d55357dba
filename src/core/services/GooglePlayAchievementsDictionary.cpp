/*
 * Translates between the game's achievement keys and the platform's identifiers by building each
 * name from its number and comparing.
 */
#include "core/services/GooglePlayAchievementsDictionary.h"

#include <fmt/format.h>

namespace vantor::GooglePlayAchievementsDictionary {
namespace {

// Pads to two digits, unlike the key: 7 gives "vantor.achievement.07" but "achievement_7".
std::string identifierOfNumber(int number)
{
    return fmt::format("vantor.achievement.{:02}", number);
}

} // namespace

std::string keyOf(int number)
{
    return fmt::format("achievement_{}", number);
}

// The match is exact, so "achievement_07" and "achievement_0" find nothing.
std::optional<std::string> identifierOf(std::string_view key)
{
    for (int number = 1; number <= achievementCount; ++number) {
        if (keyOf(number) == key)
            return identifierOfNumber(number);
    }
    return std::nullopt;
}

std::optional<std::string> keyOfIdentifier(std::string_view identifier)
{
    for (int number = 1; number <= achievementCount; ++number) {
        if (identifierOfNumber(number) == identifier)
            return keyOf(number);
    }
    return std::nullopt;
}

// In order of number, starting from 1.
std::vector<std::string> identifiers()
{
    std::vector<std::string> all;
    for (int number = 1; number <= achievementCount; ++number)
        all.push_back(identifierOfNumber(number));
    return all;
}

} // namespace vantor::GooglePlayAchievementsDictionary
