#pragma once

#include <string>

namespace vantor {

/// Stands in a text for something that is only known in play, such as a floor's number.
constexpr std::string_view textBlank = "XXX";

inline void fillBlank(std::string& text, std::string_view filling)
{
    for (size_t at = text.find(textBlank); at != std::string::npos; at = text.find(textBlank, at + filling.size()))
        text.replace(at, textBlank.size(), filling);
}

} // namespace vantor
