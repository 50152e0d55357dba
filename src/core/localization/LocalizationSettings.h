#pragma once

#include <optional>
#include <string>

namespace vantor {

struct LocalizationSettings {
    /// Nothing when the resource is missing or broken.
    static std::optional<LocalizationSettings> load();

    std::string resourcesDataFolder = "Localization/Data";
    std::string defaultLanguage = "en";
    std::string fallbackLanguage = "en";
    bool useInternalLanguagePersistence = false;
    std::string languagePrefKey = "BelwickStudio.Localization.CurrentLanguage";
};

} // namespace vantor
