#pragma once

#include "platform/Preferences.h"
#include "platform/services/AchievementsService.h"

namespace vantor {

/// The desktop's achievements: one local player, whose progress is a file apart from the saves.
class LocalAchievements final : public AchievementsService {
public:
    LocalAchievements(const Path& file, std::vector<std::string> knownIds);

    bool isSignedIn() const override { return hasSignedIn; }
    void signIn(std::function<void(bool)> answer) override;
    void reportCompleted(const std::string& id, std::function<void(bool)> answer) override;
    void loadAchievements(std::function<void(const std::vector<PlatformAchievement>&)> answer) override;

private:
    Preferences percents;
    std::vector<std::string> ids;
    bool hasSignedIn = false;
};

} // namespace vantor
