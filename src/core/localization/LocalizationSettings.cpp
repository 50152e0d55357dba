/*
 * Reads the localization settings from a JSON resource; a member that the JSON leaves out keeps
 * the struct's default.
 */
#include "core/localization/LocalizationSettings.h"

#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>

namespace vantor {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LocalizationSettings, resourcesDataFolder, defaultLanguage,
    fallbackLanguage, useInternalLanguagePersistence, languagePrefKey)

std::optional<LocalizationSettings> LocalizationSettings::load()
{
    auto text = Resources::text("Localization/Settings/LocalizationSettings");
    if (!text)
        text = Resources::text("Localization/LocalizationSettings");
    // With neither resource there, "" is parsed, which throws and ends as nothing, just like
    // broken JSON or a member of the wrong type.
    try {
        auto settings = nlohmann::json::parse(text.value_or("")).get<LocalizationSettings>();
        if (settings.languagePrefKey.empty())
            settings.languagePrefKey = LocalizationSettings().languagePrefKey;
        return settings;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

} // namespace vantor
