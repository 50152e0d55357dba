#include "platform/Log.h"

#include <algorithm>
#include <vector>

namespace vantor {
namespace {

std::vector<const LogListener*> listeners;
bool isWriting = false;
thread_local HeldLog* held = nullptr;

} // namespace

LogListener::LogListener(std::function<void(const LogLine&)> hear)
    : hear(std::move(hear))
{
    listeners.push_back(this);
}

LogListener::~LogListener()
{
    std::erase(listeners, this);
}

HeldLog::HeldLog()
    : outer(std::exchange(held, this))
{
}

HeldLog::~HeldLog()
{
    held = outer;
}

std::string_view nameOf(LogLevel level)
{
    constexpr std::string_view names[] = {"info", "warning", "error"};
    return names[static_cast<int>(level)];
}

void writeLog(const LogLine& line)
{
    if (held) {
        held->lines.push_back(line);
        return;
    }
    // A listener that logs would otherwise hear itself for ever.
    if (isWriting)
        return;
    isWriting = true;
    for (size_t i = 0; i < listeners.size(); ++i) {
        try {
            listeners[i]->hear(line);
        } catch (const std::exception&) {
            // There is nowhere left to report it, and the other listeners still deserve the line.
        }
    }
    isWriting = false;
}

} // namespace vantor
