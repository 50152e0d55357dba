#pragma once

#include <string_view>

namespace vantor {

/// Where analytics events go.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void activate(std::string_view apiKey) = 0;
    /// The parameters are a JSON object, or "" for none.
    virtual void reportEvent(std::string_view name, std::string_view parameters) = 0;
    virtual void sendEventsBuffer() = 0;
};

} // namespace vantor
