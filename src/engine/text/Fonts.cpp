/*
 * Finds a font for a character, opening each file from the data folder on first use and keeping it
 * open.
 */
#include "engine/text/Fonts.h"

#include "engine/Runtime.h"

namespace vantor {

Fonts& Fonts::get()
{
    return service<Fonts>();
}

Font& Fonts::fontFor(char32_t character, TextStyle::Face face)
{
    for (const auto candidate : {face, TextStyle::Face::Body, TextStyle::Face::Cjk}) {
        if (Font& font = open(candidate); font.has(character))
            return font;
    }
    // No candidate has the character, so the requested face is returned anyway.
    return open(face);
}

Font& Fonts::open(TextStyle::Face face)
{
    // In the order of TextStyle::Face, whose value is the index.
    constexpr std::array files{"narrow.ttf", "sans.ttf", "mono.ttf", "cjk.ttf"};
    const auto index = static_cast<size_t>(face);
    if (!fonts[index])
        fonts[index] = std::make_unique<Font>(Runtime::current().options().dataFolder / "fonts" / files[index]);
    return *fonts[index];
}

} // namespace vantor
