/*
 * Keeps a percentage under each achievement's id and counts it as completed from 100 up. Both
 * requests answer before they return. Until signIn is called, reportCompleted stores nothing and
 * answers false, while loadAchievements reads the file regardless.
 */
#include "platform/services/LocalAchievements.h"

namespace vantor {
namespace {

constexpr int complete = 100;

} // namespace

LocalAchievements::LocalAchievements(const Path& file, std::vector<std::string> knownIds, Notice notice)
    : percents(file)
    , ids(std::move(knownIds))
    , notice(std::move(notice))
{
}

void LocalAchievements::signIn(std::function<void(bool)> answer)
{
    hasSignedIn = true;
    answer(true);
}

void LocalAchievements::reportCompleted(const std::string& id, std::function<void(bool)> answer)
{
    // Read before the write below, after which a first completion would look like a repeat.
    const bool isFirst = percents.getInt(id) < complete;
    const bool isKept = hasSignedIn && percents.setInt(id, complete);
    if (isKept && isFirst && notice)
        notice(id);
    answer(isKept);
}

void LocalAchievements::loadAchievements(std::function<void(const std::vector<PlatformAchievement>&)> answer)
{
    std::vector<PlatformAchievement> achievements;
    for (const std::string& id : ids)
        achievements.push_back({id, percents.getInt(id) >= complete});
    answer(achievements);
}

} // namespace vantor
