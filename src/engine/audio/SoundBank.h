#pragma once

#include "platform/Files.h"

#include <map>
#include <vector>

namespace vantor {

struct SoundClip {
    Path file;
    float seconds = 0;
};

struct SoundEvent {
    /// Whether sending this event stops the sounds of the other.
    bool stops(const SoundEvent& other) const;

    std::string name;
    std::string group;
    std::vector<SoundClip> clips; ///< Variants, or a playlist's tracks.
    std::vector<std::string> stoppedEvents; ///< Names, which may end in a star.
    float volume = 1;
    float fade = 0; ///< Seconds, for what it starts and for what it stops.
    bool loops = false;
    bool isPlaylist = false;
    bool stopsEverywhere = false; ///< And not only at its own source.
};

using SoundBank = std::map<std::string, SoundEvent, std::less<>>;

/// The baked events. A damaged bank logs an error and is empty, as is a missing one.
SoundBank readSoundBank(const Path& folder);

} // namespace vantor
