/*
 * Connects the localized label to the game's LanguageManager, both for looking up keys and for
 * following changes of language.
 */
#include "ui/common/LocalizationText.h"

#include "core/localization/LanguageManager.h"

namespace vantor {

std::string LocalizationText::ResolveText(std::string_view key)
{
    return localize(key);
}

void LocalizationText::SubscribeToLanguageChanged()
{
    // Subscribing twice still refreshes the text once.
    LanguageManager::Instance().OnChangeLanguage.addUnique(this, &LocalizationText::RefreshText);
}

void LocalizationText::UnsubscribeFromLanguageChanged()
{
    LanguageManager::Instance().OnChangeLanguage.removeAll(this);
}

} // namespace vantor
