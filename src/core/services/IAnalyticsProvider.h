/*
 * Defines what an analytics provider must offer, with event parameters as an ordered list of
 * names, each with a number or text.
 */
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace vantor {

using AnalyticsParameters = std::vector<std::pair<std::string, std::variant<int, std::string>>>;

class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;

    virtual void Initialize() = 0;
    virtual void SendCustomEvent(std::string_view name, const AnalyticsParameters& parameters, bool flushImmediately)
        = 0;
};

} // namespace vantor
