/*
 * Passes language requests on to LocalizationService and repeats its change event as one of its
 * own. It holds neither texts nor the current code; what it adds is a default code in the
 * preferences and a mapping from device languages. Building it also gives the skeleton library its
 * way to the game's texts.
 */
#include "core/localization/LanguageManager.h"

#include "core/localization/LocalizationService.h"
#include "engine/Runtime.h"
#include "engine/skeleton/SkeletonLibrary.h"

namespace vantor {
namespace {

constexpr std::string_view defaultLanguagePreference = "cws_defaultLanguage";
constexpr std::string_view english = "en";

} // namespace

LanguageManager::LanguageManager()
{
    auto& texts = LocalizationService::Instance();
    texts.LanguageChanged.add(this, [this] { OnChangeLanguage.raise(*this); });
    // Without settings the service already stands at "en", so an empty code can only come from the
    // settings or from the stored preference.
    if (texts.CurrentLanguage().empty())
        texts.ChangeLanguage(preferences().getString(defaultLanguagePreference, english));
    SkeletonLibrary::get().translate = localize;
}

LanguageManager& LanguageManager::Instance()
{
    return service<LanguageManager>();
}

const std::string& LanguageManager::language() const
{
    return LocalizationService::Instance().CurrentLanguage();
}

std::string LanguageManager::GetTextValue(std::string_view key) const
{
    return LocalizationService::Instance().GetText(key);
}

void LanguageManager::ChangeLanguage(std::string_view code)
{
    LocalizationService::Instance().ChangeLanguage(code);
}

void LanguageManager::prepare(std::string_view code) const
{
    LocalizationService::Instance().prepare(code);
}

std::vector<std::string> LanguageManager::AvailableLanguages() const
{
    return LocalizationService::Instance().availableLanguages();
}

bool LanguageManager::IsLanguageSupported(std::string_view code) const
{
    return std::ranges::count(AvailableLanguages(), code) > 0;
}

void LanguageManager::SetDefaultLanguage(std::string_view code)
{
    // Only stored: the constructor reads it, and only when no language is current.
    preferences().setString(defaultLanguagePreference, code);
}

std::string LanguageManager::codeForDeviceLanguage(std::string_view deviceLanguage)
{
    for (const std::string_view code : {"zh-CHS", "fr", "de", "it", "ja", "ko", "pl", "pt-BR", "ru", "es"}) {
        // Compares the part before the hyphen, or the whole code where there is none: "zh" gives
        // "zh-CHS". A full "pt-BR" matches nothing and ends at "en", so the caller has to pass the
        // bare language.
        if (code.substr(0, code.find('-')) == deviceLanguage)
            return std::string(code);
    }
    return std::string(english);
}

std::string localize(std::string_view key)
{
    return LanguageManager::Instance().GetTextValue(key);
}

} // namespace vantor
