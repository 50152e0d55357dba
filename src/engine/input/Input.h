#pragma once

#include "platform/InputEvent.h"

#include <bitset>
#include <vector>

namespace vantor {

/// The keys, buttons and pointer as they stand in this frame.
class Input {
public:
    static Input& get();

    bool isHeld(Key key) const { return held[index(key)]; }
    bool wasPressed(Key key) const { return pressed[index(key)]; }
    bool wasReleased(Key key) const { return released[index(key)]; }
    /// Any key or mouse button.
    bool wasAnyPressed() const { return pressed.any(); }
    /// As `wasPressed`, but true for only the first who asks, so that one press does one thing.
    bool takePress(Key key);

    /// In view units.
    Vec2 pointer() const { return pointerPlace; }
    /// Notches in this frame, positive away from the player.
    float wheel() const { return wheelTurn; }
    /// What was typed in this frame, with '\b' for each Backspace.
    const std::string& typedText() const { return typed; }

    /// The event takes effect at the start of the next frame.
    void post(InputEvent event) { queue.push_back(std::move(event)); }
    void beginFrame();

private:
    using Keys = std::bitset<static_cast<size_t>(Key::Count)>;

    static size_t index(Key key) { return static_cast<size_t>(key); }
    void apply(const InputEvent& event);

    std::vector<InputEvent> queue;
    Keys held;
    Keys pressed;
    Keys released;
    Keys taken;
    Vec2 pointerPlace{-10'000, -10'000};
    float wheelTurn = 0;
    std::string typed;
};

} // namespace vantor
