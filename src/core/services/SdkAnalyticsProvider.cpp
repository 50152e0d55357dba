/*
 * Passes events to the platform's analytics service as JSON, once `Initialize` has activated it
 * with a key; until then events are dropped.
 */
#include "core/services/SdkAnalyticsProvider.h"

#include "platform/Log.h"

#include <nlohmann/json.hpp>

namespace vantor {
namespace {

// Keeps the order of the parameters and writes ints as numbers, as in {"floor":12}. Invalid UTF-8
// is replaced, where the default handler would throw.
std::string toJson(const AnalyticsParameters& parameters)
{
    nlohmann::ordered_json object;
    for (const auto& parameter : parameters)
        std::visit([&](const auto& value) { object[parameter.first] = value; }, parameter.second);
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

SdkAnalyticsProvider::SdkAnalyticsProvider(std::unique_ptr<AnalyticsService> service, std::string apiKey)
    : platform(std::move(service))
    , key(std::move(apiKey))
{
}

void SdkAnalyticsProvider::Initialize()
{
    if (providerInitialized)
        return;
    if (key.empty()) {
        // No key is the ordinary case, so it is no cause for a warning.
        logInfo("[Analytics] The API key is empty; activation is skipped.");
        return;
    }
    platform->activate(key);
    providerInitialized = true;
}

void SdkAnalyticsProvider::SendCustomEvent(
    std::string_view name, const AnalyticsParameters& parameters, bool flushImmediately)
{
    if (!providerInitialized)
        return;
    // No parameters are sent as empty text; `toJson` would give "null", since its object stays
    // unset.
    platform->reportEvent(name, parameters.empty() ? "" : toJson(parameters));
    if (flushImmediately)
        platform->sendEventsBuffer();
}

} // namespace vantor
