/*
 * Reads the sound events and their clips from a JSON file into a map by name, and settles by group
 * and name pattern which event stops which.
 */
#include "engine/audio/SoundBank.h"

#include "platform/Log.h"

#include <nlohmann/json.hpp>

namespace vantor {

namespace {

SoundEvent readEvent(const std::string& name, const nlohmann::json& entry, const Path& folder)
{
    // `at` throws when a field is missing, while `value` falls back to its default. The exception
    // is caught in `readSoundBank`, so one bad entry empties the whole bank.
    SoundEvent event{.name = name,
        .group = entry.at("group"),
        .stoppedEvents = entry.value("stop", std::vector<std::string>()),
        .volume = entry.value("volume", 1.f),
        .fade = entry.value("fade", 0.f),
        .loops = entry.value("loop", false),
        .isPlaylist = entry.value("playlist", false),
        .stopsEverywhere = entry.value("everywhere", false)};
    for (const auto& clip : entry.value("clips", nlohmann::json::array()))
        event.clips.push_back({folder / clip.at("file").get<std::string>(), clip.at("seconds")});
    return event;
}

} // namespace

bool SoundEvent::stops(const SoundEvent& other) const
{
    return group == other.group && std::ranges::any_of(stoppedEvents, [&](std::string_view pattern) {
        // "step*" matches "step" and "step_wood", and a lone "*" matches everything, but only
        // within the same group.
        return pattern.ends_with('*') ? other.name.starts_with(pattern.substr(0, pattern.size() - 1))
                                      : other.name == pattern;
    });
}

SoundBank readSoundBank(const Path& folder)
{
    const Path file = folder / "events.json";
    try {
        SoundBank bank;
        // Without a file's text, the empty object is parsed, which gives an empty bank and no
        // parse error.
        const auto events = nlohmann::json::parse(readFile(file).value_or("{}"));
        for (const auto& [name, entry] : events.items())
            bank[name] = readEvent(name, entry, folder);
        return bank;
    } catch (const nlohmann::json::exception& error) {
        logError("{}: {}", file.string(), error.what());
        return {};
    }
}

} // namespace vantor
