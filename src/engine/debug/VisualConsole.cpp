/*
 * Listens to the log from its start on and puts each line whose level is switched on at the top of
 * a label.
 */
#include "engine/debug/VisualConsole.h"

#include "engine/scene/FieldText.h"
#include "engine/text/Label.h"

namespace vantor {

void VisualConsole::describe(Fields& fields)
{
    fields("logText", logText);
    fields("showErrors", showErrors);
    fields("showWarnings", showWarnings);
    fields("showLogs", showLogs);
}

void VisualConsole::onStart()
{
    object().keepAcrossScenes();
    listener.emplace([this](const LogLine& line) { show(line); });
}

void VisualConsole::show(const LogLine& line)
{
    constexpr size_t traceLines = 3;

    // Indexed by the level's number, so the order must follow that of `LogLevel`.
    const bool isShown[] = {showLogs, showWarnings, showErrors};
    if (!logText || !isShown[static_cast<int>(line.level)])
        return;

    std::string entry = line.text;
    if (line.level == LogLevel::Error && !line.trace.empty()) {
        entry += '\n';
        const auto steps = FieldText::split(line.trace, "\n");
        for (size_t i = 0; i < std::min(steps.size(), traceLines); ++i)
            entry += fmt::format("  {}\n", steps[i]);
    }
    // An error's trace already ends its last line, so a blank line separates it from the older
    // text.
    logText->text = entry + '\n' + logText->text;
}

} // namespace vantor
