#include "core/localization/LocalizationService.h"

#include "engine/Runtime.h"
#include "engine/resources/Resources.h"
#include "platform/Log.h"

#include <nlohmann/json.hpp>

namespace vantor {
namespace {

bool isBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

bool isSameCode(std::string_view one, std::string_view other)
{
    const auto small = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(one, other, {}, small, small);
}

std::string textAt(const nlohmann::json& entry, const char* name)
{
    const auto found = entry.find(name);
    return found != entry.end() && found->is_string() ? found->get<std::string>() : "";
}

} // namespace

LocalizationService::LocalizationService()
    : settings(LocalizationSettings::load())
{
    if (!settings) {
        logWarning("[Localization] Settings asset not found at Resources/Localization/Settings/LocalizationSettings. "
                   "Service will return key as value until settings and data are added.");
        return;
    }
    language = settings->defaultLanguage;
    if (settings->useInternalLanguagePersistence)
        language = preferences().getString(settings->languagePrefKey, language);

    fallbackLanguageData = loadTable(settings->fallbackLanguage);
    currentLanguageData = language == settings->fallbackLanguage ? fallbackLanguageData : loadTable(language);
    if (currentLanguageData.empty()) {
        language = settings->defaultLanguage;
        currentLanguageData = loadTable(language);
    }
}

LocalizationService& LocalizationService::Instance()
{
    return service<LocalizationService>();
}

std::vector<std::string> LocalizationService::availableLanguages() const
{
    return settings ? Resources::list(settings->resourcesDataFolder) : std::vector<std::string>();
}

std::string LocalizationService::GetText(std::string_view key)
{
    if (key.empty())
        return "";
    for (const Table* table : {&currentLanguageData, &fallbackLanguageData}) {
        if (const auto found = table->find(key); found != table->end())
            return found->second;
    }
    if (settings && missingKeyLog.emplace(key).second)
        logWarning("[Localization] Missing key '{}' for language '{}'.", key, language);
    return std::string(key);
}

bool LocalizationService::hasText(std::string_view key) const
{
    return currentLanguageData.contains(key) || fallbackLanguageData.contains(key);
}

void LocalizationService::ChangeLanguage(std::string_view code)
{
    if (!isBlank(code) && !isSameCode(code, language) && switchTo(code))
        LanguageChanged.raise(language);
}

bool LocalizationService::SetLanguageWithoutNotify(std::string_view code)
{
    return !isBlank(code) && switchTo(code);
}

bool LocalizationService::switchTo(std::string_view code)
{
    Table table = loadTable(code);
    if (table.empty()) {
        logWarning("[Localization] Language '{}' was not found in Resources.", code);
        return false;
    }
    currentLanguageData = std::move(table);
    language = code;
    if (settings->useInternalLanguagePersistence)
        preferences().setString(settings->languagePrefKey, language);
    return true;
}

void LocalizationService::prepare(std::string_view code) const
{
    if (settings)
        service<LanguageTables>().table(tablePath(code));
}

LocalizationService::Table LocalizationService::loadTable(std::string_view code) const
{
    if (!settings)
        return {};
    return service<LanguageTables>().table(tablePath(code));
}

std::string LocalizationService::tablePath(std::string_view code) const
{
    return fmt::format("{}/{}", settings->resourcesDataFolder, code);
}

const LanguageTables::Table& LanguageTables::table(const std::string& path)
{
    if (const auto found = read.find(path); found != read.end())
        return found->second;
    Table& table = read[path];
    const auto document = nlohmann::json::parse(Resources::text(path).value_or(""), nullptr, false);
    if (!document.contains("entries"))
        return table;
    for (const auto& entry : document["entries"]) {
        if (const std::string key = textAt(entry, "key"); !key.empty())
            table[key] = textAt(entry, "value");
    }
    return table;
}

} // namespace vantor
