/*
 * Passes unlocks to the platform's service and mirrors them in the store. An unlock is reported
 * first and then marked in the table, but only while signed in. A successful sign-in leads through
 * `onSignInAnswered` and `syncWithDb` to `merge`, which evens out the differences between the two
 * sides. A request for the achievements screen made while signed out waits in a flag until the
 * sign-in is answered.
 */
#include "core/services/AchievementsManager.h"

#include "core/db/CustomXMLStorage.h"
#include "core/db/DbManager.h"
#include "core/services/GooglePlayAchievementsDictionary.h"
#include "engine/Runtime.h"
#include "platform/Log.h"
#include "platform/services/LocalAchievements.h"

#include <utility>

namespace vantor {
namespace {

namespace Dictionary = GooglePlayAchievementsDictionary;

constexpr std::string_view table = "achievements";

} // namespace

AchievementsManager::AchievementsManager()
    : platform(std::make_unique<LocalAchievements>(Runtime::current().options().userFolder / "achievements.json",
        Dictionary::identifiers(), [this](const std::string& id) {
            // The service speaks in its own identifiers, so they are turned back into the game's
            // keys; an unknown one raises no notice.
            if (const auto key = Dictionary::keyOfIdentifier(id))
                onUnlockNotice.raise(*key);
        }))
{
}

AchievementsManager& AchievementsManager::getI()
{
    return service<AchievementsManager>();
}

void AchievementsManager::useService(std::unique_ptr<AchievementsService> service)
{
    platform = std::move(service);
}

void AchievementsManager::achievementUnlocked(std::string_view key)
{
    if (!isUserAuthenticated()) {
        authenticate();
        return;
    }
    report(key);
    // Marked whatever became of the report: if the platform did not take it, a later `merge` finds
    // the difference and reports again.
    if (auto record = db().getDataFromTable(table, "id", key))
        record->saveValue("is_unlocked", true);
}

void AchievementsManager::report(std::string_view key)
{
    try {
        // An unknown key has no identifier, so `value` throws and the catch below logs it. A
        // refusal by the service arrives in the callback instead.
        platform->reportCompleted(Dictionary::identifierOf(key).value(), [](bool isSuccess) {
            logInfo("{}", isSuccess ? "Successfully reported progress" : "Failed to report progress");
        });
    } catch (const std::exception&) {
        logError("Horrible things happened! Achievement manager!!!");
    }
}

// The result is read back from the record after saving: a counter at 4 is stored as 5, and 5 is
// returned.
int AchievementsManager::countUp(std::string_view counter)
{
    DbObject record = db().require("achievement_vars", "name", counter);
    record.saveValue("value", record.getInt("value") + 1);
    return record.getInt("value");
}

bool AchievementsManager::isUserAuthenticated() const
{
    return platform->isSignedIn();
}

void AchievementsManager::authenticate()
{
    logInfo("authenticate");
    logInfo("isUserAuthenticated = {}", boolText(isUserAuthenticated()));
    if (isUserAuthenticated())
        return;
    logInfo("authenticateOnAndroid");
    platform->signIn([this](bool isSuccess) { onSignInAnswered(isSuccess); });
}

void AchievementsManager::onSignInAnswered(bool isSuccess)
{
    logInfo("onProcessAuthenticationAndroid -> {}", boolText(isSuccess));
    // Cleared on failure too, so that a later sign-in does not open a screen asked for long
    // before.
    const bool isScreenWanted = std::exchange(openAchievementsUiAfterAuth, false);
    if (!isSuccess) {
        logInfo("Silent authentication failed - user not logged in, skipping");
        return;
    }
    syncWithDb();
    if (isScreenWanted)
        onShowScreen.raise();
}

void AchievementsManager::syncWithDb()
{
    platform->loadAchievements([this](const auto& achievements) { merge(achievements); });
}

void AchievementsManager::merge(const std::vector<PlatformAchievement>& achievements)
{
    // Comes before the fetch, since it may add the table and reload the store.
    checkIfUserHasAchievementsInDB();
    for (DbObject& record : db().fetch(table)) {
        const std::string key = record.getDataValue("id");
        // A key without an identifier yields an empty optional, which equals no platform id, so
        // its record is skipped.
        const auto known = std::ranges::find(achievements, Dictionary::identifierOf(key), &PlatformAchievement::id);
        if (known == achievements.end())
            continue;
        // An unlock on either side wins: the platform's is written to the table, and the table's
        // is reported to the platform. Nothing is ever locked again here.
        if (known->isCompleted)
            record.saveValue("is_unlocked", true);
        else if (record.getBool("is_unlocked"))
            achievementUnlocked(key);
    }
}

void AchievementsManager::checkIfUserHasAchievementsInDB()
{
    if (db().hasTable(table))
        return;
    db().save(SaveMoment::achievementsAdded); // So that the document holds every change.
    // Works on a document built from the store's contents, adds the table from the initial data,
    // and loads the whole back as the store.
    CustomXMLStorage document(db().storage());
    document.tables.push_back(std::make_shared<CustomXMLNode>(CustomXMLStorage::fromResource("Db").require(table)));
    db().loadWithOutsideSaves(document.getXML());
}

void AchievementsManager::showDefaultManager()
{
    if (isUserAuthenticated()) {
        onShowScreen.raise();
        return;
    }
    // Set before signing in, because the service may answer within the call.
    openAchievementsUiAfterAuth = true;
    authenticate();
}

std::vector<AchievementsManager::Progress> AchievementsManager::progress()
{
    // A new game empties the table, but the platform remembers.
    if (isUserAuthenticated())
        syncWithDb();
    std::vector<Progress> all;
    // Shows what the table holds by now: a merge that finished within the call above is included,
    // a later answer is not.
    for (const DbObject& record : db().fetch(table))
        all.push_back({record.getDataValue("id"), record.getBool("is_unlocked")});
    return all;
}

void unlockAchievement(Achievement achievement)
{
    AchievementsManager::getI().achievementUnlocked(Dictionary::keyOf(static_cast<int>(achievement)));
}

} // namespace vantor
