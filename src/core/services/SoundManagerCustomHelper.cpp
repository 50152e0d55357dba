/*
 * Joins a tape's name to a language code that is read anew on each call; a language other than
 * "ru" gives "en".
 */
#include "core/services/SoundManagerCustomHelper.h"

#include "core/localization/LanguageManager.h"

#include <fmt/format.h>

namespace vantor::SoundManagerCustomHelper {

std::string tapeLanguage()
{
    return LanguageManager::Instance().language() == "ru" ? "ru" : "en";
}

std::string tapeEvent(std::string_view tapeName)
{
    return fmt::format("play_{}_{}", tapeName, tapeLanguage());
}

} // namespace vantor::SoundManagerCustomHelper
