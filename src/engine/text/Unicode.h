#pragma once

#include <string>
#include <vector>

namespace vantor {

/// Characters, not bytes.
int countCharacters(std::string_view text);
std::string toCapitals(std::string_view text, std::string_view language);
/// What is not UTF-8 becomes the replacement character.
std::u32string decodeUtf8(std::string_view text);
/// For each character, whether a line may begin with it.
std::vector<bool> findLineBreaks(std::u32string_view text);

} // namespace vantor
