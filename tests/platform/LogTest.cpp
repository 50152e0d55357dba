#include "platform/Log.h"

#include <gmock/gmock.h>

#include <optional>
#include <stdexcept>

namespace vantor {
namespace {

using testing::ElementsAre;

/// Every listener hears each line once and in order, even beside one that fails or that logs as it hears.
TEST(Log, EachListenerHearsEachLineOnceBesideOnesThatFailOrLog)
{
    std::vector<std::string> heard;
    const LogListener failing([](const LogLine&) { throw std::runtime_error("no room"); });
    const LogListener echoing([](const LogLine& line) { logError("heard {}", line.text); });
    std::optional<LogListener> leaving(
        std::in_place, [&heard](const LogLine& line) { heard.push_back("early " + line.text); });
    const LogListener listening(
        [&heard](const LogLine& line) { heard.push_back(fmt::format("{} {}", nameOf(line.level), line.text)); });
    logWarning("one {}", 1);
    leaving.reset();
    logInfo("two");
    logError("three");
    EXPECT_THAT(heard, ElementsAre("early one 1", "warning one 1", "info two", "error three"));
}

} // namespace
} // namespace vantor
