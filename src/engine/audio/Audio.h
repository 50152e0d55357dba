#pragma once

#include "engine/audio/SoundBank.h"
#include "engine/scene/Object.h"
#include "engine/time/Random.h"

namespace vantor {

class Mixer;

/// Plays the named events of content/audio/events.xml. With no sound device it keeps the same books in silence.
class Audio {
public:
    Audio();
    ~Audio();
    static Audio& get();

    /// An unknown event logs a warning. Stop events act on the sounds of the same `source`, or on a whole group.
    void send(std::string_view event, const Object* source = nullptr);
    /// Stops the loops and streams that `source` began.
    void silence(const Object* source);
    bool hasEvent(std::string_view event) const;
    std::vector<std::string> eventNames() const;
    /// How loud the event sounds now, from 0 to 1; nothing when it is not playing.
    std::optional<float> loudnessOf(std::string_view event) const;
    /// Nothing plays, nor fades, nor waits for its next track: no sound counts the frames.
    bool isSilent() const { return voices.empty() && !playlist; }

    /// From 0 to 1. The groups are "hero", "enemies", "other" and "tracks".
    float groupVolume(std::string_view group) const;
    void setGroupVolume(std::string_view group, float volume);
    void setPlaylistVolume(float volume);
    /// Holds what is playing now. What is sent during the pause is heard.
    void setPaused(bool isPaused);

    /// Once a frame.
    void update();
    /// The scene is being replaced: its sounds and music end with it.
    void stopAll();

private:
    struct Voice {
        int id = 0;
        const SoundEvent* event = nullptr;
        Ref<const Object> source;
        bool hasSource = false;
        bool lasts = false; ///< A loop or a long recording, which must not outlive its source.
        float age = 0;
        float length = 0;
        float fade = 1;
        float fadePerSecond = 0;
        bool isPaused = false;

        bool isEnding() const { return fadePerSecond < 0; }
        void fadeOut(float seconds);
    };

    void stopFor(const SoundEvent& event, const Object* source);
    bool isRedundant(const SoundEvent& event, const Object* source) const;
    void startPlaylist(const SoundEvent& event);
    void start(const SoundEvent& event, const Object* source);
    const SoundClip& nextClip(const SoundEvent& event);
    void advance(Voice& voice);
    float gainOf(const Voice& voice) const;

    SoundBank bank;
    std::unique_ptr<Mixer> mixer; ///< Null without a sound device.
    std::unique_ptr<Mixer> silentMixer; ///< One whose device did not open, kept while it shuts down.
    std::vector<Voice> voices;
    std::map<std::string, float, std::less<>> groupVolumes;
    std::map<const SoundEvent*, size_t> lastClips;
    const SoundEvent* playlist = nullptr;
    float playlistVolume = 1;
    int lastVoiceId = 0;
    Random random{1}; ///< Apart from the game's seed, so that a change to the sounds cannot change a run.
};

} // namespace vantor
