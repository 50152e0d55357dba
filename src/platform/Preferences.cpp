/*
 * Loads a flat JSON object into a map at construction and answers lookups from that map. A change
 * updates the map first, then rebuilds the whole file from it. The outcome of that write is kept
 * for the next change.
 */
#include "platform/Preferences.h"

#include "platform/Log.h"

#include <nlohmann/json.hpp>

namespace vantor {

Preferences::Preferences(Path path)
    : file(std::move(path))
{
    const auto text = readFile(file);
    if (!text)
        return;
    // With exceptions off, malformed text yields a discarded value, which fails the object test
    // too.
    const auto document = nlohmann::json::parse(*text, nullptr, false);
    if (!document.is_object()) {
        logWarning("{} is damaged; using the default preferences", file.string());
        return;
    }
    // Other kinds, such as true or 1.5, are skipped, so the next write drops them from the file.
    for (const auto& [key, value] : document.items()) {
        if (value.is_number_integer())
            values[key] = value.get<int>();
        else if (value.is_string())
            values[key] = value.get<std::string>();
    }
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const
{
    const auto found = values.find(key);
    const auto* text = found == values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return text ? *text : std::string(fallback);
}

int Preferences::getInt(std::string_view key, int fallback) const
{
    const auto found = values.find(key);
    const auto* number = found == values.end() ? nullptr : std::get_if<int>(&found->second);
    return number ? *number : fallback;
}

bool Preferences::set(std::string_view key, Value value)
{
    // After a failed write even an equal value goes on, which tries the disk again.
    if (const auto found = values.find(key); !failure && found != values.end() && found->second == value)
        return true;
    values[std::string(key)] = std::move(value);
    write();
    return !failure;
}

void Preferences::write()
{
    auto document = nlohmann::json::object();
    for (const auto& entry : values)
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);

    // By default dump throws on invalid UTF-8; here the file gets a replacement character instead.
    auto newFailure = replaceFile(file, document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
    // Each change is written, and the same refusal need not fill the log.
    if (newFailure && (!failure || failure->text != newFailure->text))
        logError("{}", newFailure->text);
    failure = std::move(newFailure);
}

} // namespace vantor
