/*
 * Appends one line for each event to a stream that activate opens, so events reported earlier
 * reach no file; sendEventsBuffer pushes buffered lines out.
 */
#include "platform/services/LocalAnalytics.h"

namespace vantor {

LocalAnalytics::LocalAnalytics(Path file)
    : path(std::move(file))
{
}

void LocalAnalytics::activate(std::string_view)
{
    lines.open(path, std::ios::app);
}

void LocalAnalytics::reportEvent(std::string_view name, std::string_view parameters)
{
    lines << name << (parameters.empty() ? "" : " ") << parameters << '\n';
}

void LocalAnalytics::sendEventsBuffer()
{
    lines.flush();
}

} // namespace vantor
