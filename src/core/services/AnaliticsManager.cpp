/*
 * Sends the game's events to each analytics provider in a shared list. `Initialize` fills that
 * list and must come first; until then an event is only logged as early and goes nowhere. The last
 * enemy's id is kept between calls for the next death event.
 */
#include "core/services/AnaliticsManager.h"

#include "core/services/SdkAnalyticsProvider.h"
#include "engine/Runtime.h"
#include "platform/Log.h"
#include "platform/services/LocalAnalytics.h"

#include <utility>

namespace vantor::AnaliticsManager {
namespace {

constexpr std::string_view keyPreference = "analytics_api_key";
constexpr std::string_view unknownEnemy = "unknown";

struct Analytics {
    bool isInitialized = false;
    std::vector<std::unique_ptr<IAnalyticsProvider>> providers;
    std::string lastEnemyId{unknownEnemy};
};

} // namespace

void Initialize()
{
    auto& analytics = service<Analytics>();
    // Set at the start, so that a second call adds no second provider and "app_launch" below does
    // not count as early.
    if (std::exchange(analytics.isInitialized, true))
        return;
    analytics.providers.push_back(std::make_unique<SdkAnalyticsProvider>(
        std::make_unique<LocalAnalytics>(Runtime::current().options().userFolder / "analytics.log"),
        preferences().getString(keyPreference)));
    // Providers are started before the first event, as one not yet initialised may drop it.
    for (const auto& provider : analytics.providers)
        provider->Initialize();
    sendCustomEvent("app_launch", {}, true);
}

void sendCustomEvent(std::string_view name, const AnalyticsParameters& parameters, bool flushImmediately)
{
    const auto& analytics = service<Analytics>();
    if (!analytics.isInitialized)
        logInfo("[Analytics] sendCustomEvent called before Initialize.");
    for (const auto& provider : analytics.providers)
        provider->SendCustomEvent(name, parameters, flushImmediately);
}

void SetLastEnemyId(std::string_view id)
{
    if (!id.empty())
        service<Analytics>().lastEnemyId = id;
}

void TrackPlayerDeath(int floor)
{
    // Taking the id also resets it, so a death with no new enemy named is sent as "unknown"
    // instead of blaming the previous one.
    const std::string enemy = std::exchange(service<Analytics>().lastEnemyId, unknownEnemy);
    sendCustomEvent("player_death", {{"floor", floor}, {"enemy_id", enemy}});
}

void TrackNewGameStarted(std::string_view mode)
{
    AnalyticsParameters parameters;
    // An empty mode is left out of the event instead of being sent as empty text.
    if (!mode.empty())
        parameters.emplace_back("mode", std::string(mode));
    sendCustomEvent("new_game_started", parameters);
}

} // namespace vantor::AnaliticsManager
