#include "platform/services/LocalAchievements.h"

namespace vantor {
namespace {

constexpr int complete = 100;

} // namespace

LocalAchievements::LocalAchievements(const Path& file, std::vector<std::string> knownIds)
    : percents(file)
    , ids(std::move(knownIds))
{
}

void LocalAchievements::signIn(std::function<void(bool)> answer)
{
    hasSignedIn = true;
    answer(true);
}

void LocalAchievements::reportCompleted(const std::string& id, std::function<void(bool)> answer)
{
    answer(hasSignedIn && percents.setInt(id, complete));
}

void LocalAchievements::loadAchievements(std::function<void(const std::vector<PlatformAchievement>&)> answer)
{
    std::vector<PlatformAchievement> achievements;
    for (const std::string& id : ids)
        achievements.push_back({id, percents.getInt(id) >= complete});
    answer(achievements);
}

} // namespace vantor
