/*
 * Turns text into numbers and back without regard to the system's locale. The parsers share one
 * path: trim, read strictly, then either return nothing or throw a GameError.
 */
#include "core/Numbers.h"

#include "engine/scene/Object.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace vantor {
namespace {

constexpr std::string_view whiteSpace = " \t\n\v\f\r";

std::string_view trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(whiteSpace);
    // Without this, blank text would make substr throw, as its start would lie past the end.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

/// As the invariant culture reads a number: white space around it, and a sign of either kind, are allowed.
template <typename Number>
std::optional<Number> tryParse(std::string_view text)
{
    text = trimmed(text);
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        // from_chars takes a minus but no plus, so the plus is cut off by hand; unchecked, "+-5"
        // would then read as -5.
        if (text.starts_with('-'))
            return std::nullopt;
    }
    Number number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // Reading stops at the first odd character, so "12abc" is caught by the end; "inf" and "nan"
    // are read without error and caught by the last test.
    if (error != std::errc{} || end != text.end() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

template <typename Number>
Number parse(std::string_view text)
{
    if (const auto number = tryParse<Number>(text))
        return *number;
    throw GameError(fmt::format("\"{}\" is not a number", text));
}

int truncate(double value)
{
    using Limits = std::numeric_limits<int>;
    // Casting a value outside the range of int is undefined, so 3e9 becomes 2147483647, and NaN,
    // which a clamp lets through, becomes 0.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

} // namespace

int roundToInt(double value)
{
    return truncate(std::nearbyint(value));
}

float roundToTenth(double value)
{
    // For example, 0.25 becomes 2.5, rounds to the even 2 and gives 0.2.
    return std::nearbyint(static_cast<float>(value) * 10) / 10;
}

std::string floatText(float value)
{
    if (value == 0)
        return "0"; // Never "-0".
    // Room enough without an exponent: the longest texts, of values near 1e-38, take about 50
    // characters.
    std::array<char, 64> text{};
    return {text.data(), std::to_chars(text.begin(), text.end(), value, std::chars_format::fixed).ptr};
}

std::string boolText(bool value)
{
    return value ? "True" : "False";
}

bool Converter::ParseBool(std::string_view text)
{
    constexpr std::string_view truth = "true";
    // Lengths must match too, so "true1" and "1" are false. The cast is needed because tolower is
    // undefined for negative characters.
    return std::ranges::equal(trimmed(text), truth,
        [](char letter, char wanted) { return std::tolower(static_cast<unsigned char>(letter)) == wanted; });
}

std::optional<float> Converter::tryParseFloat(std::string_view text)
{
    return tryParse<float>(text);
}

float Converter::ParseFloat(std::string_view text)
{
    return parse<float>(text);
}

int Converter::ParseInt(std::string_view text)
{
    // Read as a double, which holds each int exactly: 16777217 would lose its last digit as a
    // float. "-2.9" gives -2.
    return truncate(parse<double>(text));
}

} // namespace vantor
