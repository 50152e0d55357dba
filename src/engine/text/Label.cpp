/*
 * Holds a text with its style and draws it through a cached TextLayout. Bounds and drawing both go
 * through layout(), so they agree on the line breaks.
 */
#include "engine/text/Label.h"

#include "engine/graphics/Painter.h"
#include "engine/text/TextLayout.h"

namespace vantor {

Label::Label()
{
    constexpr Color cream = Color::bytes(0xeb, 0xe3, 0xbf);
    color = cream;
}

int Label::characterCount() const
{
    return countCharacters(text);
}

void Label::describe(Fields& fields)
{
    Drawable::describe(fields);
    fields("text", text);
    fields("maxCharacters", maxCharacters);
    fields("font", style.font, {"heading", "body", "mono", "cjk"});
    fields("size", style.size);
    fields("align", style.align, {"left", "center", "right"});
    fields("valign", style.valign, {"top", "middle", "bottom"});
    fields("width", style.width);
    fields("height", style.height);
    fields("outline", style.outline);
    fields("balance", style.balance);
}

Rect Label::bounds() const
{
    return layout().bounds();
}

void Label::draw(Painter& painter)
{
    // The byte length stands for the whole text, as UTF-8 never has more characters than bytes.
    painter.drawText(layout(), visibleCharacters < 0 ? text.size() : visibleCharacters, {}, color);
}

const TextLayout& Label::layout() const
{
    // Text and style are public and can change without notice, so each call compares them with
    // those that the cached layout was made from.
    if (!laidOut || laidOut->text != text || laidOut->style != style)
        laidOut = std::make_shared<const TextLayout>(text, style);
    return *laidOut;
}

} // namespace vantor
