#pragma once

#include "platform/Preferences.h"
#include "platform/services/AchievementsService.h"

namespace vantor {

/// The desktop's achievements: one local player, whose progress is a file apart from the saves. Like a platform's
/// service, it shows a notice when an achievement is completed for the first time; the game says how it looks.
class LocalAchievements final : public AchievementsService {
public:
    using Notice = std::function<void(const std::string& id)>;

    LocalAchievements(const Path& file, std::vector<std::string> knownIds, Notice notice);

    bool isSignedIn() const override { return hasSignedIn; }
    void signIn(std::function<void(bool)> answer) override;
    void reportCompleted(const std::string& id, std::function<void(bool)> answer) override;
    void loadAchievements(std::function<void(const std::vector<PlatformAchievement>&)> answer) override;

private:
    Preferences percents;
    std::vector<std::string> ids;
    Notice notice;
    bool hasSignedIn = false;
};

} // namespace vantor
