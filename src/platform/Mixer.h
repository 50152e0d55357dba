#pragma once

#include "platform/SoundStream.h"

#include <map>
#include <mutex>
#include <thread>

namespace vantor {

/// Adds up any number of streams. A call about a voice that has ended does nothing.
class Mixer {
public:
    using VoiceId = int;

    Mixer();
    ~Mixer();

    /// Starts to feed the sound device. False when there is none; the mixer should then be kept until the game ends,
    /// for it lets go of the sound system in the background.
    bool openDevice();

    void play(VoiceId id, SoundStream stream, float gain);
    void adjust(VoiceId id, float gain, bool isPaused);
    void stop(VoiceId id);

    /// The next samples of everything that plays. The device calls this from its own thread.
    void mix(std::span<StereoSample> out);

private:
    struct Voice {
        SoundStream stream;
        float gain = 1;
        bool isPaused = false;
        bool isStopping = false;
    };
    struct Device;

    std::mutex mutex;
    std::map<VoiceId, Voice> voices;
    std::unique_ptr<Device> device; ///< After the voices, so that its thread ends before they do.
    std::jthread shutdown; ///< Of a device that did not open.
};

} // namespace vantor
