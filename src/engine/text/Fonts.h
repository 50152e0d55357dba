#pragma once

#include "engine/text/TextStyle.h"
#include "platform/Font.h"

#include <array>

namespace vantor {

/// The game's typefaces, each opened when first needed.
class Fonts {
public:
    static Fonts& get();

    /// The face if it has the character, or else another that does. Throws when a font file cannot be read.
    Font& fontFor(char32_t character, TextStyle::Face face);

private:
    Font& open(TextStyle::Face face);

    std::array<std::unique_ptr<Font>, 4> fonts;
};

} // namespace vantor
