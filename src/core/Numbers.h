#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantor {

/// To the nearest whole number; a half goes to the even one.
int roundToInt(double value);
/// To the nearest tenth; a half goes to the even one.
float roundToTenth(double value);
/// The shortest text that reads back as the same float, with a point and no exponent: "12", "0.1".
std::string floatText(float value);
/// "True" or "False".
std::string boolText(bool value);

/// Reads the numbers held in the store's fields, as the invariant culture does: " 100" and "+100" are 100. Text that
/// is not a finite number is a GameError.
namespace Converter {

std::optional<float> tryParseFloat(std::string_view text);
float ParseFloat(std::string_view text);
/// Drops a fraction, if there is one.
int ParseInt(std::string_view text);
/// "True" or "true", in capitals or not; anything else is false.
bool ParseBool(std::string_view text);

} // namespace Converter

} // namespace vantor
