#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace vantor {

/// The first stretch of the text from `from` to the end of the next `to`, put in the place of by `replacement`.
/// Patterns would do the same by recursing once a letter, which a whole tower's save or room rules overflow.
inline std::string replacedSpan(
    const std::string& text, std::string_view from, std::string_view to, std::string_view replacement)
{
    const size_t start = text.find(from);
    const size_t end = start == std::string::npos ? start : text.find(to, start);
    EXPECT_NE(end, std::string::npos) << from << " ... " << to;
    if (end == std::string::npos)
        return text;
    return text.substr(0, start) + std::string(replacement) + text.substr(end + to.size());
}

} // namespace vantor
