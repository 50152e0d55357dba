#include "core/Numbers.h"

#include "engine/scene/Object.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace vantor {
namespace {

template <typename Number>
std::optional<Number> tryParse(std::string_view text)
{
    Number number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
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
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

} // namespace

int roundToInt(double value)
{
    return truncate(std::nearbyint(value));
}

float roundToTenth(double value)
{
    return std::nearbyint(static_cast<float>(value) * 10) / 10;
}

std::string floatText(float value)
{
    if (value == 0)
        return "0"; // Never "-0".
    std::array<char, 64> text{};
    return {text.data(), std::to_chars(text.begin(), text.end(), value, std::chars_format::fixed).ptr};
}

std::string boolText(bool value)
{
    return value ? "True" : "False";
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
    return truncate(parse<double>(text));
}

} // namespace vantor
