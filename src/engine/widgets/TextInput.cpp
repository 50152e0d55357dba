/*
 * Applies the typed bytes to a text each frame and shows it in a label with a blinking caret.
 */
#include "engine/widgets/TextInput.h"

#include "engine/input/Input.h"
#include "engine/text/Label.h"

namespace vantor {
namespace {

bool continuesCharacter(char byte)
{
    // UTF-8 continuation bytes have 10 as their top bits.
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

void dropLastCharacter(std::string& text)
{
    // Continuation bytes go first and then the lead byte, so é loses both of its bytes at once.
    while (!text.empty() && continuesCharacter(text.back()))
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

} // namespace

void TextInput::describe(Fields& fields)
{
    fields("label", label);
    fields("maxCharacters", maxCharacters);
}

void TextInput::update()
{
    constexpr int blinkFrames = 30;

    type(Input::get().typedText());
    label->text = text + '_';
    // The caret stays in the text and is only left undrawn, for frames 30 to 59 of every 60, so
    // the layout does not shift as it blinks.
    label->visibleCharacters = Time::frame() / blinkFrames % 2 == 0 ? Label::allCharacters : countCharacters(text);
    if (Input::get().takePress(Key::Enter))
        onSubmit.raise();
}

void TextInput::type(std::string_view typed)
{
    for (const char byte : typed) {
        if (byte == '\b')
            dropLastCharacter(text);
        else
            text += byte;
    }
    while (countCharacters(text) > maxCharacters)
        dropLastCharacter(text);
}

} // namespace vantor
