/*
 * Looks up the current language in one list and takes the face at the same position in the other,
 * once at the start and again after each language change.
 */
#include "core/localization/LocalizationMultiTypeText.h"

#include "core/localization/LanguageManager.h"
#include "engine/text/Label.h"

namespace vantor {
namespace {

TextStyle::Face faceNamed(std::string_view name)
{
    // The position becomes the enum's value ("mono" is 2), so the order here must be that of
    // `TextStyle::Face`.
    constexpr std::array<std::string_view, 4> faces{"heading", "body", "mono", "cjk"};
    const auto found = std::ranges::find(faces, name);
    if (found == faces.end())
        throw GameError(fmt::format("There is no font \"{}\"", name));
    return static_cast<TextStyle::Face>(found - faces.begin());
}

} // namespace

void LocalizationMultiTypeText::describe(Fields& fields)
{
    fields("fontNames", fontNames);
    fields("fontsData", fontsData);
}

void LocalizationMultiTypeText::validate()
{
    if (fontsData.empty() || fontsData.size() != fontNames.size())
        throw GameError("Every language needs one font");
    // Run only for its exception, so that a wrong name fails here and not at a later language
    // change.
    std::ranges::for_each(fontsData, faceNamed);
}

void LocalizationMultiTypeText::onStart()
{
    LanguageManager::Instance().OnChangeLanguage.add(this, &LocalizationMultiTypeText::refresh);
    refresh();
}

void LocalizationMultiTypeText::refresh()
{
    const auto found = std::ranges::find(fontNames, LanguageManager::Instance().language());
    // With "en,ja" and "heading,cjk", "ja" is at 1 and gives "cjk"; "fr" is not listed and takes
    // 0, "heading". `validate` demands at least one font, so that 0 exists.
    const auto index = found == fontNames.end() ? 0 : found - fontNames.begin();
    object().require<Label>().style.font = faceNamed(fontsData.at(static_cast<size_t>(index)));
}

} // namespace vantor
