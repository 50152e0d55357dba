#pragma once

#include "platform/Files.h"
#include "platform/services/AnalyticsService.h"

#include <fstream>

namespace vantor {

/// The desktop's analytics: a line in a local file for each event. Nothing ever leaves the machine.
class LocalAnalytics final : public AnalyticsService {
public:
    explicit LocalAnalytics(Path file);

    void activate(std::string_view apiKey) override;
    void reportEvent(std::string_view name, std::string_view parameters) override;
    void sendEventsBuffer() override;

private:
    Path path;
    std::ofstream lines;
};

} // namespace vantor
