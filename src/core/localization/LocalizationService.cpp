/*
 * Answers keys from two tables held in memory, the current language's and the fallback's.
 * `LanguageTables` parses a language's text at its first use, by way of EntriesReader, and keeps
 * the result by path; the service copies from there, so preparing a language only fills that
 * store. The constructor picks the starting language without raising an event. Later changes go
 * through `switchTo`, and only `ChangeLanguage` tells the listeners.
 */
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

// Ignores case, so "EN" is "en". The letters are taken as unsigned char because `std::tolower` is
// undefined for most negative values.
bool isSameCode(std::string_view one, std::string_view other)
{
    const auto small = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(one, other, {}, small, small);
}

/// Takes the "key" and "value" texts of each object in the top object's "entries" straight from the text, without
/// building the document first, which took longer than the rest of reading a language. An entry with no key, and a
/// key or value that is not a text, count as the document would have them: as "". On a mistake, nothing is taken.
class EntriesReader final : public nlohmann::json_sax<nlohmann::json> {
public:
    struct Entry {
        std::string key;
        std::string value;
    };

    std::vector<Entry> entries;

    bool null() override { return scalar(nullptr); }
    bool boolean(bool /*value*/) override { return scalar(nullptr); }
    bool number_integer(number_integer_t /*value*/) override { return scalar(nullptr); }
    bool number_unsigned(number_unsigned_t /*value*/) override { return scalar(nullptr); }
    bool number_float(number_float_t /*value*/, const string_t& /*text*/) override { return scalar(nullptr); }
    bool string(string_t& text) override { return scalar(&text); }
    bool binary(binary_t& /*value*/) override { return scalar(nullptr); }
    bool start_object(std::size_t /*size*/) override { return open(true); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t /*size*/) override { return open(false); }
    bool end_array() override { return close(); }
    bool key(string_t& name) override
    {
        // One name serves all depths, since a value directly in an object follows its own key.
        // Inside an array the name is stale, which is why the tests also look at `depth`,
        // `isTopAnObject` and `isInEntry`.
        member = name;
        return true;
    }
    bool parse_error(
        std::size_t /*place*/, const std::string& /*token*/, const nlohmann::detail::exception& /*error*/) override
    {
        return false;
    }

private:
    // How deep the reader is: 1 in the top object, 2 in the list of entries, 3 in an entry.
    static constexpr int inTop = 1;
    static constexpr int inList = 2;
    static constexpr int inEntryObject = 3;

    /// Where a later "entries" replaces an earlier one, as in the document.
    bool isEntriesMember() const { return depth == inTop && isTopAnObject && member == "entries"; }

    /// The entry's text that the value at this depth sets, if any.
    std::string* entryText()
    {
        // Objects nested inside an entry may have a "key" of their own, which must not reach the
        // entry.
        if (depth != inEntryObject || !isInEntry)
            return nullptr;
        return member == "key" ? &entry.key : member == "value" ? &entry.value : nullptr;
    }

    bool scalar(const std::string* text)
    {
        if (isEntriesMember())
            entries.clear();
        else if (std::string* field = entryText())
            *field = text ? *text : "";
        return true;
    }

    bool open(bool isObject)
    {
        // Both questions come before `++depth`, while `depth` and `member` still describe the
        // place where this object or array stands.
        if (std::string* field = entryText())
            *field = "";
        if (isEntriesMember()) {
            entries.clear();
            isInList = true;
        }
        ++depth;
        if (depth == inTop)
            isTopAnObject = isObject;
        else if (depth == inEntryObject && isInList && isObject) {
            entry = {};
            isInEntry = true;
        }
        return true;
    }

    bool close()
    {
        // Whether an entry has a key is known only at its end, as its members may come in either
        // order.
        if (depth == inEntryObject && isInEntry) {
            if (!entry.key.empty())
                entries.push_back(std::move(entry));
            isInEntry = false;
        } else if (depth == inList) {
            isInList = false;
        }
        --depth;
        return true;
    }

    // For {"entries":[{"key":"a","value":"b"}]} it climbs to 1, 2 and 3 and falls back to 0; the
    // texts are set at 3, and the entry is kept when its brace closes.
    int depth = 0;
    bool isTopAnObject = false;
    bool isInList = false;
    bool isInEntry = false;
    std::string member;
    Entry entry;
};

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
    // A stored code without a usable table gives way to the default. The preference keeps the old
    // code, as only `switchTo` writes it.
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
    // A key with an empty text counts as found: the fallback is asked only when the current table
    // lacks the key.
    for (const Table* table : {&currentLanguageData, &fallbackLanguageData}) {
        if (const auto found = table->find(key); found != table->end())
            return found->second;
    }
    // `emplace` succeeds only the first time a key is missed. The log is not emptied on a language
    // change, so the one warning names the language of that first miss.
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
    // Unlike `ChangeLanguage`, it also loads a code that is already current, and then returns
    // true.
    return !isBlank(code) && switchTo(code);
}

bool LocalizationService::switchTo(std::string_view code)
{
    // Loaded aside first, so that a failure leaves the current table and code as they were.
    Table table = loadTable(code);
    if (table.empty()) {
        logWarning("[Localization] Language '{}' was not found in Resources.", code);
        return false;
    }
    currentLanguageData = std::move(table);
    language = code;
    // `settings` is present here: without it `loadTable` gives an empty table, and the method has
    // already returned.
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

// Needs `settings`, which its callers test first. With the default folder, "ja" gives
// "Localization/Data/ja".
std::string LocalizationService::tablePath(std::string_view code) const
{
    return fmt::format("{}/{}", settings->resourcesDataFolder, code);
}

const LanguageTables::Table& LanguageTables::table(const std::string& path)
{
    if (const auto found = read.find(path); found != read.end())
        return found->second;
    // Stored before parsing, so that a missing or broken table is remembered as empty and not read
    // again. The reference given out stays valid when other paths are added, as a std::map does
    // not move its elements.
    Table& table = read[path];
    EntriesReader reader;
    // A missing resource becomes "", which is not valid JSON and so fails like a broken one.
    if (!nlohmann::json::sax_parse(Resources::text(path).value_or(""), &reader))
        return table;
    // Of several entries with the same key, the last one wins.
    for (auto& [key, value] : reader.entries)
        table.insert_or_assign(std::move(key), std::move(value));
    return table;
}

} // namespace vantor
