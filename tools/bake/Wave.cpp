/*
 * Does the arithmetic of mixing on interleaved samples: loading, adding, scaling, trimming and
 * looping. Times are turned into sample counts by samplesIn, which yields whole frames, so that
 * the channels never change places.
 */
#include "Wave.h"

#include "Files.h"

#include <algorithm>
#include <cmath>

namespace vantor::bake {

namespace {

constexpr float inaudibleDecibels = -60;

float amplitude(float decibels)
{
    // Twenty decibels are a factor of ten: -60 gives 0.001 and 0 gives 1.
    return std::pow(10.f, decibels / 20);
}

} // namespace

Wave Wave::load(const fs::path& file, int channels)
{
    const std::string bytes = readFile(file);
    Wave wave{channels, std::vector<float>(bytes.size() / sizeof(float))};
    std::copy_n(bytes.data(), wave.samples.size() * sizeof(float), reinterpret_cast<char*>(wave.samples.data()));
    return wave;
}

void Wave::save(const fs::path& file) const
{
    writeFile(file, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
}

float Wave::seconds() const
{
    return static_cast<float>(samples.size()) / static_cast<float>(channels * sampleRate);
}

void Wave::add(const Wave& other, float start)
{
    const std::size_t offset = samplesIn(start);
    samples.resize(std::max(samples.size(), offset + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i)
        samples[offset + i] += other.samples[i];
}

void Wave::setPeak(float decibels)
{
    const float now = peak();
    // A silent or empty wave has a peak of 0, by which the gain cannot be divided.
    if (now == 0)
        throw std::runtime_error("there is nothing to hear");
    const float gain = amplitude(decibels) / now;
    for (float& sample : samples)
        sample *= gain;
}

void Wave::trimSilentEnd()
{
    // The threshold follows the loudest sample: a peak of 0.5 puts it at 0.0005. In pure silence
    // it is 0 and nothing is cut.
    const float threshold = peak() * amplitude(inaudibleDecibels);
    while (!samples.empty() && std::abs(samples.back()) < threshold)
        samples.pop_back();
    // Rounds up to a whole frame, filling with zero: 5 samples in stereo become 6.
    samples.resize((samples.size() + channels - 1) / channels * channels);
}

void Wave::foldTo(float length)
{
    const std::size_t count = samplesIn(length);
    // With a count of 4, sample 9 is added to sample 1. A wave shorter than `length` is padded
    // with silence instead.
    for (std::size_t i = count; i < samples.size(); ++i)
        samples[i % count] += samples[i];
    samples.resize(count);
}

std::size_t Wave::samplesIn(float length) const
{
    return std::lround(std::max(0.f, length) * double(sampleRate)) * channels;
}

float Wave::peak() const
{
    float highest = 0;
    for (const float sample : samples)
        highest = std::max(highest, std::abs(sample));
    return highest;
}

} // namespace vantor::bake
