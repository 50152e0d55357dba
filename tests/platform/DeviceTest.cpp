#include "platform/Device.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(Device, RefusesWhatIsNotAWebAddress)
{
    const std::pair<std::string, bool> cases[] = {{"https://example.org/a?b=c", false}, {"http://example.org", false},
        {"file:///etc/passwd", true}, {"--help", true}, {"httpx://a", true}, {"https://a\nb", true}, {"", true}};
    for (const auto& [address, isRefused] : cases) {
        bool hasWarned = false;
        const LogListener listener([&](const LogLine&) { hasWarned = true; });
        device::openWebAddress(address);
        EXPECT_EQ(hasWarned, isRefused) << address;
    }
}

} // namespace
} // namespace vantor
