#include "platform/Mixer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <thread>

namespace vantor {
namespace {

/// The loudest sample of the last of that many seconds.
float peakAfter(Mixer& mixer, int seconds)
{
    std::vector<StereoSample> second(sampleRate);
    for (int i = 0; i < seconds; ++i)
        mixer.mix(second);
    return std::ranges::max(second, {}, &StereoSample::right).right;
}

TEST(Mixer, ALoopGoesOnThroughAPauseUntilStoppedAndAnEffectEnds)
{
    const Path hum = dataFolder() / "audio/mains_hum.ogg";
    Mixer mixer;
    mixer.play(1, SoundStream(hum, false), 1);
    const float whole = peakAfter(mixer, 1);
    ASSERT_GT(whole, 0.01f);
    EXPECT_EQ(peakAfter(mixer, 5), 0);

    mixer.play(2, SoundStream(hum, true), 0.5f);
    EXPECT_NEAR(peakAfter(mixer, 7), whole / 2, whole / 10);
    mixer.adjust(2, 1, true);
    EXPECT_EQ(peakAfter(mixer, 1), 0);
    mixer.adjust(2, 1, false);
    EXPECT_NEAR(peakAfter(mixer, 2), whole, whole / 10);
    mixer.stop(2);
    EXPECT_EQ(peakAfter(mixer, 2), 0);
}

TEST(Mixer, WhatIsNoSoundIsRefused)
{
    EXPECT_THROW(SoundStream(dataFolder() / "audio/events.json", false), std::runtime_error);
    EXPECT_THROW(SoundStream(dataFolder() / "audio/missing.ogg", false), std::runtime_error);
}

/// Sounds that pile up are rounded off above four fifths of full scale, and pass untouched below it.
TEST(Mixer, RoundsOffOnlyThePeaksAboveTheKnee)
{
    const Path hum = dataFolder() / "audio/mains_hum.ogg";
    const auto peakAt = [&](float gain) {
        Mixer mixer;
        mixer.play(1, SoundStream(hum, false), gain);
        return peakAfter(mixer, 1);
    };
    const float whole = peakAt(1);
    ASSERT_GT(whole, 0.01f);
    constexpr float knee = 0.8f;
    const auto rounded = [](float peak) { return knee + (1 - knee) * std::tanh((peak - knee) / (1 - knee)); };
    for (const float peak : {0.79f, 0.9f, 1.5f, 4.0f}) {
        const float wanted = peak <= knee ? peak : rounded(peak);
        EXPECT_NEAR(peakAt(peak / whole), wanted, 1e-4f) << peak;
    }
}

/// A device, where there is one, takes the sounds from the mixer on its own thread; with none the mixer says so.
TEST(Mixer, FeedsTheDeviceThatThereIsAndSaysWhenThereIsNone)
{
    const Path click = dataFolder() / "audio/click.ogg";
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    EXPECT_FALSE(Mixer().openDevice());

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer mixer;
    const bool isOpen = mixer.openDevice();
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(isOpen);
    mixer.play(1, SoundStream(click, false), 1);
    // The click is a tenth of a second; the dummy device plays in real time, late only when the machine is loaded.
    std::this_thread::sleep_for(std::chrono::milliseconds(3000));
    EXPECT_EQ(peakAfter(mixer, 1), 0) << "the device has played the click";
}

/// A new gain, and a stop, glide across one buffer rather than jump, which would click.
TEST(Mixer, AChangeOfGainAndAStopGlideAcrossOneBuffer)
{
    const Path hum = dataFolder() / "audio/mains_hum.ogg";
    Mixer changed;
    Mixer steady;
    constexpr float gain = 0.5f;
    changed.play(1, SoundStream(hum, true), gain);
    steady.play(1, SoundStream(hum, true), gain);
    constexpr size_t length = 512;
    std::vector<StereoSample> ours(length);
    std::vector<StereoSample> theirs(length);
    const auto expectScaled = [&](const std::function<float(size_t)>& share, const char* what) {
        changed.mix(ours);
        steady.mix(theirs);
        for (size_t i = 0; i < length; ++i) {
            ASSERT_NEAR(ours[i].left, theirs[i].left * share(i), 1e-4f) << what << " at " << i;
            ASSERT_NEAR(ours[i].right, theirs[i].right * share(i), 1e-4f) << what << " at " << i;
        }
    };
    const auto along = [](size_t i) { return static_cast<float>(i) / length; };
    expectScaled([](size_t) { return 1.f; }, "the start");
    changed.adjust(1, gain / 2, false);
    expectScaled([&](size_t i) { return 1 - along(i) / 2; }, "halving");
    expectScaled([](size_t) { return 0.5f; }, "halved");
    changed.stop(1);
    expectScaled([&](size_t i) { return 0.5f * (1 - along(i)); }, "stopping");
    expectScaled([](size_t) { return 0.f; }, "stopped");
}

/// Most of the game's sounds have one channel, which is heard the same on both sides; the music's two are each heard on
/// their own side.
TEST(Mixer, AOneChannelSoundIsHeardAlikeOnBothSidesAndATwoChannelOneOnEach)
{
    const auto secondOf = [](const char* name) {
        Mixer mixer;
        mixer.play(1, SoundStream(dataFolder() / "audio" / name, false), 1);
        std::vector<StereoSample> second(sampleRate);
        mixer.mix(second);
        return second;
    };
    const auto apart = [](const StereoSample& sample) { return std::abs(sample.left - sample.right); };
    const auto loudest = [](const StereoSample& sample) { return std::abs(sample.left); };

    const std::vector<StereoSample> hum = secondOf("mains_hum.ogg");
    EXPECT_GT(loudest(std::ranges::max(hum, {}, loudest)), 0.01f);
    EXPECT_EQ(apart(std::ranges::max(hum, {}, apart)), 0);

    const std::vector<StereoSample> music = secondOf("sleeper_100.ogg");
    EXPECT_GT(apart(std::ranges::max(music, {}, apart)), 0.01f);
}

/// A loop plays its sound through to the end and then again from its very start, sample for sample, with nothing left
/// out or put in at the seam.
TEST(Mixer, ALoopPlaysItsWholeSoundAndThenStartsOverExactly)
{
    const Path click = dataFolder() / "audio/click.ogg";
    SoundStream once(click, false);
    std::vector<StereoSample> sound;
    for (StereoSample sample; !once.hasEnded(); sample = {}) {
        once.addTo({&sample, 1}, 1);
        if (!once.hasEnded())
            sound.push_back(sample);
    }
    ASSERT_GT(sound.size(), 1000u);

    SoundStream loop(click, true);
    std::vector<StereoSample> looped(2 * sound.size() + 100);
    loop.addTo(looped, 1);
    EXPECT_FALSE(loop.hasEnded());
    for (size_t i = 0; i < looped.size(); ++i) {
        const StereoSample& wanted = sound[i % sound.size()];
        ASSERT_EQ(looped[i].left, wanted.left) << "at " << i << " of a sound of " << sound.size();
        ASSERT_EQ(looped[i].right, wanted.right) << "at " << i;
    }
}

} // namespace
} // namespace vantor
