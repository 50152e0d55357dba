#include "platform/Device.h"
#include "platform/Log.h"

#include <SDL.h>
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

} // namespace
} // namespace vantor
