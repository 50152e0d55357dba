#pragma once

#include <optional>
#include <string>
#include <vector>

/// The names that the platform's service knows the achievements by.
namespace vantor::GooglePlayAchievementsDictionary {

constexpr int achievementCount = 46;

/// The game's own name for an achievement: "achievement_7".
std::string keyOf(int number);
/// Nothing for an unknown key.
std::optional<std::string> identifierOf(std::string_view key);
/// The other way round; nothing for an identifier that the game does not have.
std::optional<std::string> keyOfIdentifier(std::string_view identifier);
std::vector<std::string> identifiers();

} // namespace vantor::GooglePlayAchievementsDictionary
