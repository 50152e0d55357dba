/*
 * Parses the text of scene fields into typed values. Vectors and colours are first split into
 * words, which then go through the number parsing. Text that does not fit ends in refuse, which
 * throws with the text and the expected kind; a plain string is taken as it stands.
 */
#include "engine/scene/FieldText.h"

#include "engine/scene/Object.h"

#include <fmt/format.h>

#include <charconv>

namespace vantor::FieldText {
namespace {

[[noreturn]] void refuse(std::string_view text, std::string_view kind)
{
    throw GameError(fmt::format("\"{}\" is not {}", text, kind));
}

template <typename Number, typename... Base>
bool parse(std::string_view text, Number& value, Base... base)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    // from_chars stops at the first character it cannot use, so the end is checked as well: "12px"
    // yields 12 but is refused.
    return error == std::errc() && end == text.data() + text.size();
}

std::vector<float> numbers(std::string_view text, size_t fewest, size_t most)
{
    std::vector<float> list;
    // The list grows by a zero, which read then overwrites or throws over.
    for (const std::string_view word : split(text))
        read(word, list.emplace_back());
    if (list.size() < fewest || list.size() > most)
        refuse(text, fmt::format("{} to {} numbers", fewest, most));
    return list;
}

} // namespace

std::vector<std::string_view> split(std::string_view text, std::string_view separators)
{
    constexpr std::string_view blanks = " \t\r\n";
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find_first_of(separators));
        // The extra 1 skips the separator; the last piece has none, hence the minimum. With "," as
        // separator, "a, b,,c" gives "a", "b" and "c": the blank before b is trimmed and the empty
        // piece dropped. The pieces are views into the text, which must outlive them.
        text.remove_prefix(std::min(text.size(), piece.size() + 1));
        if (const size_t first = piece.find_first_not_of(blanks); first != std::string_view::npos)
            pieces.push_back(piece.substr(first, piece.find_last_not_of(blanks) - first + 1));
    }
    return pieces;
}

void read(std::string_view text, bool& value)
{
    if (text != "true" && text != "false")
        refuse(text, "true or false");
    value = text == "true";
}

void read(std::string_view text, int& value)
{
    if (!parse(text, value))
        refuse(text, "a whole number");
}

void read(std::string_view text, float& value)
{
    if (!parse(text, value))
        refuse(text, "a number");
}

void read(std::string_view text, std::string& value)
{
    value = text;
}

void read(std::string_view text, Vec2& value)
{
    const auto list = numbers(text, 1, 2);
    // With a single number, front and back are the same element: "2" gives 2 and 2.
    value = {list.front(), list.back()};
}

void read(std::string_view text, Vec3& value)
{
    const auto list = numbers(text, 2, 3);
    value = {list[0], list[1], list.size() == 3 ? list[2] : 0};
}

void read(std::string_view text, Color& value)
{
    const auto words = split(text);
    int rgb = 0;
    // The empty test must come first, as the later ones look at words[0].
    if (words.empty() || words.size() > 2 || words[0].size() != 6 || !parse(words[0], rgb, 16))
        refuse(text, "a colour");
    // "ff8000" gives 255, 128 and 0. A second word, as in "ff8000 0.5", sets the alpha.
    value = Color::bytes(rgb >> 16, (rgb >> 8) & 0xff, rgb & 0xff);
    if (words.size() == 2)
        read(words[1], value.a);
}

void read(std::string_view text, std::vector<std::string>& value)
{
    // Splitting at commas alone keeps blanks within an entry, but no entry can be empty or contain
    // a comma.
    const auto pieces = split(text, ",");
    value.assign(pieces.begin(), pieces.end());
}

} // namespace vantor::FieldText
