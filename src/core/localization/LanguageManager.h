#pragma once

#include "engine/scene/Event.h"

#include <string>

namespace vantor {

/// The game's way to its texts and to the player's language.
class LanguageManager final : public Object {
public:
    LanguageManager();
    static LanguageManager& Instance();

    const std::string& language() const;
    std::string GetTextValue(std::string_view key) const;
    void ChangeLanguage(std::string_view code);
    /// Reads that language's texts now, so that changing to it later takes no time; the current language stays.
    void prepare(std::string_view code) const;

    std::vector<std::string> AvailableLanguages() const;
    bool IsLanguageSupported(std::string_view code) const;
    /// The language to take when none is current.
    void SetDefaultLanguage(std::string_view code);
    /// The code that the game uses for a device's language ("pt" gives "pt-BR"); "en" for one that it does not know.
    static std::string codeForDeviceLanguage(std::string_view deviceLanguage);

    Event<LanguageManager&> OnChangeLanguage;
};

/// The text of a key in the player's language.
std::string localize(std::string_view key);

} // namespace vantor
