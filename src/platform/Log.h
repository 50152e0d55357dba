#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vantor {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
    std::string trace; ///< Where it happened, a line for each step; may be empty.
};

/// Hears everything that is logged for as long as it lives.
class LogListener {
public:
    explicit LogListener(std::function<void(const LogLine&)> hear);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

    const std::function<void(const LogLine&)> hear;
};

/// Holds what its own thread logs, in place of telling the listeners, for as long as it lives: the listeners belong to
/// the main thread, which logs what was held once it takes the work's result.
class HeldLog {
public:
    HeldLog();
    ~HeldLog();
    HeldLog(const HeldLog&) = delete;
    HeldLog& operator=(const HeldLog&) = delete;

    std::vector<LogLine> take() { return std::exchange(lines, {}); }

private:
    friend void writeLog(const LogLine& line);

    std::vector<LogLine> lines;
    HeldLog* outer;
};

std::string_view nameOf(LogLevel level);
void writeLog(const LogLine& line);

template <typename... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args)
{
    writeLog({LogLevel::Info, fmt::format(format, std::forward<Args>(args)...)});
}

template <typename... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args)
{
    writeLog({LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...)});
}

template <typename... Args>
void logError(fmt::format_string<Args...> format, Args&&... args)
{
    writeLog({LogLevel::Error, fmt::format(format, std::forward<Args>(args)...)});
}

} // namespace vantor
