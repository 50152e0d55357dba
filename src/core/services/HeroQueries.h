#pragma once

#include <functional>
#include <string_view>

namespace vantor {

/// What the core services ask about the hero. The hero's side installs the answers.
struct HeroQueries {
    static HeroQueries& get();

    /// Whether a hero is in the scene.
    std::function<bool()> exists = [] { return false; };
    /// Whether his bag holds an item of this identity. Asked only while he exists.
    std::function<bool(std::string_view)> holds = [](std::string_view) { return false; };
    /// Whether he stands idle with no monster near, as the marker over a thing waits for.
    std::function<bool()> isAtEase = [] { return false; };
};

} // namespace vantor
