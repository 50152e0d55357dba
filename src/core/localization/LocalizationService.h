#pragma once

#include "core/localization/LocalizationSettings.h"
#include "engine/scene/Event.h"

#include <map>
#include <set>

namespace vantor {

/// The language tables as read from the game's files, by resource path. Only content: a tool that starts many games
/// may keep them.
class LanguageTables {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    /// Empty when there is no usable table.
    const Table& table(const std::string& path);

private:
    std::map<std::string, Table, std::less<>> read;
};

/// The language tables: answers a key in the current language, then in the fallback one, then with the key itself.
class LocalizationService final : public Object {
public:
    LocalizationService();
    static LocalizationService& Instance();

    const std::string& CurrentLanguage() const { return language; }
    std::vector<std::string> availableLanguages() const;

    /// Warns once about each missing key.
    std::string GetText(std::string_view key);
    bool hasText(std::string_view key) const;
    /// A language without a table logs a warning and changes nothing.
    void ChangeLanguage(std::string_view code);
    bool SetLanguageWithoutNotify(std::string_view code);
    /// Reads a language's table ahead of need, so that changing to it later is quick. Changes nothing else.
    void prepare(std::string_view code) const;

    Event<const std::string&> LanguageChanged;

private:
    using Table = LanguageTables::Table;

    /// Empty when there is no usable table.
    Table loadTable(std::string_view code) const;
    std::string tablePath(std::string_view code) const;
    bool switchTo(std::string_view code);

    std::optional<LocalizationSettings> settings;
    std::string language = "en";
    Table currentLanguageData;
    Table fallbackLanguageData;
    std::set<std::string, std::less<>> missingKeyLog;
};

} // namespace vantor
