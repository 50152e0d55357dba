/*
 * Counts, capitalises, decodes and finds line breaks in text by means of ICU. ICU strings hold
 * UTF-16 units while callers index whole characters, so the loops here step by code point.
 */
#include "engine/text/Unicode.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

namespace vantor {
namespace {

bool isHangul(char32_t character)
{
    return (character >= U'\uAC00' && character <= U'\uD7A3') || (character >= U'\u1100' && character <= U'\u11FF')
        || (character >= U'\u3130' && character <= U'\u318F');
}

} // namespace

int countCharacters(std::string_view text)
{
    // Counts code points, so a separate combining accent counts as one more.
    return icu::UnicodeString::fromUTF8(text).countChar32();
}

std::string toCapitals(std::string_view text, std::string_view language)
{
    std::string capitals;
    // The language matters, as Turkish capitalises i with a dot, and the result can be longer than
    // the text: ß becomes SS.
    icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale(std::string(language).c_str())).toUTF8String(capitals);
    return capitals;
}

std::u32string decodeUtf8(std::string_view text)
{
    const auto wide = icu::UnicodeString::fromUTF8(text);
    std::u32string characters;
    // Passes over both halves of a surrogate pair, so a character above U+FFFF becomes one
    // element.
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
    // Without rules no break is reported, and a layout can then only cut lines wherever they
    // overflow.
    if (U_FAILURE(status))
        return breaks;
    rules->setText(wide);
    // i counts characters and offset counts UTF-16 units; a character above U+FFFF moves them by 1
    // and 2.
    for (int i = 0, offset = 0; offset < wide.length(); ++i, offset = wide.moveIndex32(offset, 1))
        breaks[i] = rules->isBoundary(offset);
    // Korean puts spaces between its words and breaks lines only there, though the general rules would split
    // a word between any two syllables.
    for (size_t i = 1; i < text.size(); ++i) {
        if (isHangul(text[i - 1]) && isHangul(text[i]))
            breaks[i] = false;
    }
    return breaks;
}

} // namespace vantor
