#pragma once

#include "core/services/IAnalyticsProvider.h"
#include "platform/services/AnalyticsService.h"

#include <memory>

namespace vantor {

/// Sends events to the platform's analytics service, if it has been given a key.
class SdkAnalyticsProvider final : public IAnalyticsProvider {
public:
    SdkAnalyticsProvider(std::unique_ptr<AnalyticsService> service, std::string apiKey);

    void Initialize() override;
    void SendCustomEvent(std::string_view name, const AnalyticsParameters& parameters, bool flushImmediately) override;

private:
    std::unique_ptr<AnalyticsService> platform;
    std::string key;
    bool providerInitialized = false;
};

} // namespace vantor
