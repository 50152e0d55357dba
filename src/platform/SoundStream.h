#pragma once

#include "platform/Files.h"

#include <memory>
#include <span>

struct OggVorbis_File;

namespace vantor {

constexpr int sampleRate = 44100;

struct StereoSample {
    float left = 0;
    float right = 0;
};

/// An Ogg Vorbis file, decoded as it plays.
class SoundStream {
public:
    /// Throws a runtime_error that names the file.
    SoundStream(const Path& file, bool loops);

    /// Adds the next samples to `out`, gliding from the gain of the last call to this one so that changes do not click.
    void addTo(std::span<StereoSample> out, float gain);
    bool hasEnded() const { return isAtEnd; }

private:
    struct Close {
        void operator()(OggVorbis_File* file) const;
    };

    int decode(float**& channels, size_t most);

    std::unique_ptr<OggVorbis_File, Close> vorbis;
    std::optional<float> lastGain;
    bool loops;
    bool isAtEnd = false;
};

} // namespace vantor
