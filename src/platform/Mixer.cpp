#include "platform/Mixer.h"

#include "platform/Sdl.h"

#include <algorithm>
#include <cmath>
#include <dlfcn.h>

namespace vantor {

namespace {

constexpr Uint16 samplesPerBuffer = 1024;

void SDLCALL feed(void* mixer, Uint8* bytes, int length)
{
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<StereoSample*>(bytes), length / sizeof(StereoSample)});
}

void ignoreReport(const char*, int, const char*, int, const char*, ...) {}

/// On a machine with no sound card, ALSA would fill the terminal with its search for one.
void hushAlsa()
{
    using Report = decltype(&ignoreReport);
    if (const auto setReport = reinterpret_cast<int (*)(Report)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")))
        setReport(ignoreReport);
}

/// Rounds off the peaks where loud sounds pile up, which is kinder to the ear than cutting them.
float limited(float sample)
{
    constexpr float knee = 0.8f;
    const float excess = std::abs(sample) - knee;
    return excess <= 0 ? sample : std::copysign(knee + (1 - knee) * std::tanh(excess / (1 - knee)), sample);
}

} // namespace

struct Mixer::Device {
    ~Device() { SDL_CloseAudioDevice(id); }

    SdlSubsystem audio{SDL_INIT_AUDIO};
    SDL_AudioDeviceID id = 0;
};

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

bool Mixer::openDevice()
{
    const SDL_AudioSpec format{.freq = sampleRate,
        .format = AUDIO_F32SYS,
        .channels = 2,
        .samples = samplesPerBuffer,
        .callback = feed,
        .userdata = this};
    hushAlsa();
    device = std::make_unique<Device>();
    if (device->audio.isRunning)
        device->id = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device->id == 0) {
        // Shutting the sound system down can wait a tenth of a second for ALSA's watch on the sound cards to end,
        // which the first picture need not wait for.
        shutdown = std::jthread([failed = std::move(device)]() mutable {
            failed.reset();
            SDL_TLSCleanup(); // SDL frees its error buffer by itself only on the threads that it made.
        });
        return false;
    }
    SDL_PauseAudioDevice(device->id, 0);
    return true;
}

void Mixer::play(VoiceId id, SoundStream stream, float gain)
{
    const std::scoped_lock lock(mutex);
    voices.insert_or_assign(id, Voice{std::move(stream), gain});
}

void Mixer::adjust(VoiceId id, float gain, bool isPaused)
{
    const std::scoped_lock lock(mutex);
    if (const auto found = voices.find(id); found != voices.end()) {
        found->second.gain = gain;
        found->second.isPaused = isPaused;
    }
}

void Mixer::stop(VoiceId id)
{
    const std::scoped_lock lock(mutex);
    if (const auto found = voices.find(id); found != voices.end())
        found->second.isStopping = true;
}

void Mixer::mix(std::span<StereoSample> out)
{
    const std::scoped_lock lock(mutex);
    std::ranges::fill(out, StereoSample{});
    for (auto& [id, voice] : voices) {
        if (!voice.isPaused)
            voice.stream.addTo(out, voice.isStopping ? 0 : voice.gain);
    }
    std::erase_if(voices, [](const auto& entry) { return entry.second.isStopping || entry.second.stream.hasEnded(); });
    for (auto& sample : out)
        sample = {limited(sample.left), limited(sample.right)};
}

} // namespace vantor
