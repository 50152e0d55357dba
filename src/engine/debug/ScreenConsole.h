#pragma once

#include "engine/scene/Component.h"

namespace vantor {

/// A place to print while debugging: `ScreenConsole::instance().log("here")`.
class ScreenConsole final : public Component {
public:
    static ScreenConsole& instance();

    /// A console that is full is cleared instead.
    void log(std::string_view message);
};

} // namespace vantor
