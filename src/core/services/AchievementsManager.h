#pragma once

#include "core/services/Achievement.h"
#include "engine/scene/Event.h"
#include "platform/services/AchievementsService.h"

namespace vantor {

/// Reports achievements to the platform's service, and keeps the `achievements` table in step with it.
class AchievementsManager final : public Object {
public:
    struct Progress {
        std::string key;
        bool isUnlocked = false;
    };

    AchievementsManager();
    static AchievementsManager& getI();
    /// Puts another platform's service in place of the desktop's.
    void useService(std::unique_ptr<AchievementsService> service);

    /// The keys are "achievement_1" to "achievement_46". While signed out, this only starts a sign-in.
    void achievementUnlocked(std::string_view key);
    /// Adds one to a counter of `achievement_vars`, such as "mop_count", and returns its new value.
    int countUp(std::string_view counter);

    bool isUserAuthenticated() const;
    void authenticate();
    /// Merges the player's achievements on the platform with the table, both ways.
    void syncWithDb();
    /// Gives a store that lacks the `achievements` table the initial one.
    void checkIfUserHasAchievementsInDB();

    /// Raises `onShowScreen`, after signing in if need be.
    void showDefaultManager();
    /// Every achievement, in order, for the screen.
    std::vector<Progress> progress();
    Event<> onShowScreen;
    /// The desktop's service would show its notice of an achievement first unlocked, by key; the interface does.
    Event<std::string> onUnlockNotice;

private:
    void onSignInAnswered(bool isSuccess);
    void merge(const std::vector<PlatformAchievement>& achievements);
    void report(std::string_view key);

    std::unique_ptr<AchievementsService> platform;
    bool openAchievementsUiAfterAuth = false;
};

} // namespace vantor
