#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace vantor {

class Label;

/// Shows the log on screen, newest first, through every later scene.
class VisualConsole final : public Component {
public:
    void describe(Fields& fields) override;

private:
    void onStart() override;
    void show(const LogLine& line);

    Ref<Label> logText;
    bool showErrors = true;
    bool showWarnings = true;
    bool showLogs = true;
    std::optional<LogListener> listener;
};

} // namespace vantor
