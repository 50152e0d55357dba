#pragma once

#include <filesystem>
#include <vector>

namespace vantor::bake {

constexpr int sampleRate = 44100;

/// Sound in memory: interleaved floats, which is also how it is passed to and from sox.
struct Wave {
    static Wave load(const std::filesystem::path& file, int channels);
    void save(const std::filesystem::path& file) const;

    float seconds() const;
    void add(const Wave& other, float start);
    /// Throws when there is nothing to hear.
    void setPeak(float decibels);
    void trimSilentEnd();
    /// Lays whatever rings on past that length over the beginning, so that the sound loops without a seam.
    void foldTo(float length);

    int channels = 1;
    std::vector<float> samples;

private:
    std::size_t samplesIn(float length) const;
    float peak() const;
};

} // namespace vantor::bake
