#include "engine/input/Input.h"

#include "engine/Runtime.h"
#include "engine/graphics/View.h"

namespace vantor {

Input& Input::get()
{
    return service<Input>();
}

bool Input::takePress(Key key)
{
    const bool isFirst = wasPressed(key) && !taken[index(key)];
    taken[index(key)] = true;
    return isFirst;
}

void Input::beginFrame()
{
    pressed.reset();
    released.reset();
    taken.reset();
    typed.clear();
    wheelTurn = 0;

    // A frame sees the left button change at most once, so that a quick tap is still a press and then a release,
    // each at its own place.
    size_t used = 0;
    while (used < queue.size() && !wasPressed(Key::MouseLeft) && !wasReleased(Key::MouseLeft))
        apply(queue[used++]);
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(used));
}

void Input::apply(const InputEvent& event)
{
    switch (event.kind) {
    case InputEvent::Kind::PointerMoved:
        pointerPlace = View::get().toPixels().inverse().apply(event.pixel);
        break;
    case InputEvent::Kind::Pressed:
        held[index(event.key)] = pressed[index(event.key)] = true;
        if (event.key == Key::Backspace)
            typed += '\b';
        break;
    case InputEvent::Kind::Released:
        held[index(event.key)] = false;
        released[index(event.key)] = true;
        break;
    case InputEvent::Kind::Wheel:
        wheelTurn += event.wheel;
        break;
    case InputEvent::Kind::Text:
        typed += event.text;
        break;
    }
}

} // namespace vantor
