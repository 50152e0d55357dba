/*
 * Turns a key into the label's text in a fixed chain: look it up, make real line breaks,
 * capitalize if asked, hand it to the Label. The chain runs when the component is enabled, when
 * `changeText` gives it another key and when the language changes. Its steps are virtual, so a
 * derived class can replace one and keep the rest.
 */
#include "core/localization/LocalizedLabelText.h"

#include "core/localization/LocalizationService.h"
#include "engine/text/Label.h"

namespace vantor {

void LocalizedLabelText::describe(Fields& fields)
{
    fields("key", localizationKey);
    fields("isUppercase", isUppercase);
}

void LocalizedLabelText::changeText(std::string_view key)
{
    localizationKey = key;
    RefreshText();
}

void LocalizedLabelText::RefreshText()
{
    // The breaks are made before the capitals, which would turn a written "\n" into "\N" and hide
    // it from the search.
    const std::string text = NormalizeText(ResolveText(localizationKey));
    ApplyText(isUppercase ? toCapitals(text, LocalizationService::Instance().CurrentLanguage()) : text);
}

void LocalizedLabelText::onEnabled()
{
    SubscribeToLanguageChanged();
    // Language changes are not heard while disabled, so the text is fetched anew each time.
    RefreshText();
}

void LocalizedLabelText::onDisabled()
{
    UnsubscribeFromLanguageChanged();
}

std::string LocalizedLabelText::ResolveText(std::string_view key)
{
    return LocalizationService::Instance().GetText(key);
}

void LocalizedLabelText::SubscribeToLanguageChanged()
{
    LocalizationService::Instance().LanguageChanged.addUnique(this, &LocalizedLabelText::OnLanguageChanged);
}

void LocalizedLabelText::UnsubscribeFromLanguageChanged()
{
    LocalizationService::Instance().LanguageChanged.remove(this, &LocalizedLabelText::OnLanguageChanged);
}

std::string LocalizedLabelText::NormalizeText(std::string text)
{
    constexpr std::string_view writtenBreak = "\\n";
    // The search resumes at the break just written, which cannot start another match. The four
    // characters of a\nb become three.
    for (size_t at = text.find(writtenBreak); at != std::string::npos; at = text.find(writtenBreak, at))
        text.replace(at, writtenBreak.size(), 1, '\n');
    return text;
}

void LocalizedLabelText::OnLanguageChanged(const std::string&)
{
    RefreshText();
}

void LocalizedLabelText::ApplyText(std::string text)
{
    // An object without a Label is left alone.
    if (auto* label = object().get<Label>())
        label->text = std::move(text);
}

} // namespace vantor
