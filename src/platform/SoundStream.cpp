/*
 * Mixes a decoded sound into the caller's buffer. addTo asks decode for samples until the buffer
 * is full or decode returns 0, which marks the end. The decoder keeps its position between calls,
 * and lastGain the level reached.
 */
#include "platform/SoundStream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace vantor {

void SoundStream::Close::operator()(OggVorbis_File* file) const
{
    ov_clear(file);
    std::default_delete<OggVorbis_File>()(file);
}

SoundStream::SoundStream(const Path& file, bool loops)
    : vorbis(std::make_unique<OggVorbis_File>().release())
    , loops(loops)
{
    // A throw here still runs Close, as vorbis is already built.
    if (ov_fopen(file.c_str(), vorbis.get()) != 0 || ov_info(vorbis.get(), -1)->rate != sampleRate)
        throw std::runtime_error(file.string() + ": not a sound that can be played");
}

void SoundStream::addTo(std::span<StereoSample> out, float gain)
{
    float level = lastGain.value_or(gain);
    const float step = (gain - level) / static_cast<float>(out.size());
    lastGain = gain;
    while (!out.empty() && !isAtEnd) {
        float** channels = nullptr;
        const int count = decode(channels, out.size());
        const int right = ov_info(vorbis.get(), -1)->channels > 1 ? 1 : 0;
        // From gain 0 to 1 over 4 samples the levels are 0, 0.25, 0.5 and 0.75; the next call
        // starts at 1.
        for (int i = 0; i < count; ++i, level += step) {
            out[i].left += channels[0][i] * level;
            out[i].right += channels[right][i] * level;
        }
        out = out.subspan(count);
        isAtEnd = count == 0;
    }
}

int SoundStream::decode(float**& channels, size_t most)
{
    const auto read = [&] { return ov_read_float(vorbis.get(), &channels, static_cast<int>(most), nullptr); };
    long count = read();
    // Rewinds once per call, so a looping file that yields nothing even from its start still ends.
    if (count == 0 && loops && ov_pcm_seek(vorbis.get(), 0) == 0)
        count = read();
    return static_cast<int>(std::max(0L, count));
}

} // namespace vantor
