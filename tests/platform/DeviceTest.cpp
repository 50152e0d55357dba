#include "platform/Device.h"
#include "platform/Log.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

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

/// The language of the user's first locale, as the game's own table names languages; nothing when it is not one.
TEST(Device, TellsTheLanguageOfTheFirstLocale)
{
    const std::pair<const char*, std::string> cases[]
        = {{"pl_PL", "pl"}, {"pt_BR,en", "pt"}, {"zh_Hant_TW", "zh"}, {"de", "de"}, {"C", ""}, {"EN_us", ""}};
    for (const auto& [locales, language] : cases) {
        SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, locales);
        EXPECT_EQ(device::language(), language) << locales;
    }
    SDL_ResetHint(SDL_HINT_PREFERRED_LOCALES);
}

/// A network is reachable when an interface other than the loopback is running, as the kernel tells of each interface
/// asked by name. On a machine with no such interface this shows only that none is made up.
TEST(Device, FindsANetworkWhereTheMachinesInterfacesShowOne)
{
    struct if_nameindex* const names = if_nameindex();
    const int socketId = socket(AF_INET, SOCK_DGRAM, 0);
    if (!names || socketId < 0) {
        if (names)
            if_freenameindex(names);
        GTEST_SKIP() << "the interfaces cannot be asked";
    }
    bool isRunning = false;
    for (const struct if_nameindex* each = names; each->if_index != 0; ++each) {
        ifreq request{};
        std::strncpy(request.ifr_name, each->if_name, IFNAMSIZ - 1);
        if (ioctl(socketId, SIOCGIFFLAGS, &request) == 0 && (request.ifr_flags & IFF_RUNNING)
            && !(request.ifr_flags & IFF_LOOPBACK))
            isRunning = true;
    }
    close(socketId);
    if_freenameindex(names);
    EXPECT_EQ(device::isNetworkReachable(), isRunning);
}

} // namespace
} // namespace vantor
