#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vantor {

struct PlatformAchievement {
    std::string id;
    bool isCompleted = false;
};

/// Where the platform keeps a player's achievements. Each request is answered once, on the main thread. A service
/// shows the player its own notice when an achievement is completed for the first time.
class AchievementsService {
public:
    virtual ~AchievementsService() = default;

    virtual bool isSignedIn() const = 0;
    virtual void signIn(std::function<void(bool isSuccess)> answer) = 0;
    virtual void reportCompleted(const std::string& id, std::function<void(bool isSuccess)> answer) = 0;
    virtual void loadAchievements(std::function<void(const std::vector<PlatformAchievement>&)> answer) = 0;
};

} // namespace vantor
