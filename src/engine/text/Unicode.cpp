#include "engine/text/Unicode.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

namespace vantor {

int countCharacters(std::string_view text)
{
    return icu::UnicodeString::fromUTF8(text).countChar32();
}

std::string toCapitals(std::string_view text, std::string_view language)
{
    std::string capitals;
    icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale(std::string(language).c_str())).toUTF8String(capitals);
    return capitals;
}

std::u32string decodeUtf8(std::string_view text)
{
    const auto wide = icu::UnicodeString::fromUTF8(text);
    std::u32string characters;
    for (int i = 0; i < wide.length(); i = wide.moveIndex32(i, 1))
        characters += static_cast<char32_t>(wide.char32At(i));
    return characters;
}

std::vector<bool> findLineBreaks(std::u32string_view text)
{
    icu::UnicodeString wide;
    for (const char32_t character : text)
        wide.append(static_cast<UChar32>(character));

    std::vector<bool> breaks(text.size());
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> rules(
        icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status))
        return breaks;
    rules->setText(wide);
    for (int i = 0, offset = 0; offset < wide.length(); ++i, offset = wide.moveIndex32(offset, 1))
        breaks[i] = rules->isBoundary(offset);
    return breaks;
}

} // namespace vantor
