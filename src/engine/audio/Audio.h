#pragma once

#include "engine/scene/Object.h"

#include <string>
#include <vector>

namespace vantor {

/// Plays the named events of content/audio/events.xml. With no sound device it keeps the same books in silence.
class Audio {
public:
    static Audio& get();

    /// An unknown event logs a warning. Stop events act on the sounds of the same `source`, or on a whole group.
    void send(std::string_view event, const Object* source = nullptr);
    /// Stops the loops and streams that `source` began.
    void silence(const Object* source);
    bool hasEvent(std::string_view event) const;
    std::vector<std::string> eventNames() const;

    /// From 0 to 1. The groups are "hero", "enemies", "other" and "tracks".
    float groupVolume(std::string_view group) const;
    void setGroupVolume(std::string_view group, float volume);
    void setPlaylistVolume(float volume);
    void setPaused(bool isPaused);

    /// Once a frame.
    void update();
    /// The scene is being replaced: its sounds and music end with it.
    void stopAll();
};

} // namespace vantor
