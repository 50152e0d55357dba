/*
 * Checks the game's sound data against what the game expects of it. The recorded clips are decoded
 * and measured for peak and loudness, the dictaphone's table is compared with the real lengths of
 * its tapes, and pairs of events are sent through a live source to see whether the second ends the
 * first. The tests share the sound bank that the fixture reads from the running game's data
 * folder.
 */
#include "core/db/DbManager.h"
#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/audio/EventSounds.h"
#include "engine/scene/Scenes.h"
#include "platform/SoundStream.h"
#include "support/PilotTest.h"

#include <cmath>

namespace vantor {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

/// In decibels below full scale.
struct Levels {
    // Both levels start at a floor of -100. A silent window gives a logarithm of minus infinity,
    // which std::max passes over, so a clip of pure silence stays at -100.
    float peak = -100;
    float loudness = -100; ///< Of the loudest third of a second.
};

// Decodes the clip in windows of a third of a second and keeps the highest peak and the highest
// mean energy among them. A short loud passage therefore sets the loudness, however much quiet
// surrounds it.
Levels measure(const SoundClip& clip)
{
    Levels levels;
    for (SoundStream stream(clip.file, false); !stream.hasEnded();) {
        // A new window of zeros each time, so nothing of the last third is left in it. A clip that
        // ends partway through is averaged with silence for the rest.
        std::vector<StereoSample> window(sampleRate / 3);
        stream.addTo(window, 1);
        float energy = 0;
        float peak = 0;
        for (const auto& [left, right] : window) {
            energy += (left * left + right * right) / 2;
            peak = std::max({peak, std::abs(left), std::abs(right)});
        }
        // Amplitude takes a factor of 20 and energy one of 10, which puts them on one scale: a
        // steady 0.5 on both sides has energy 0.25, and both come to about -6 decibels.
        levels.peak = std::max(levels.peak, 20 * std::log10(peak));
        levels.loudness = std::max(levels.loudness, 10 * std::log10(energy / static_cast<float>(window.size())));
    }
    return levels;
}

class SoundContentTest : public PilotTest {
protected:
    SoundContentTest()
        : PilotTest("")
    {
    }

    const SoundBank bank = readSoundBank(Runtime::current().options().dataFolder / "audio");
};

TEST_F(SoundContentTest, EveryClipIsUnclippedAndAsLoudAsOthersOfItsKind)
{
    struct Kind {
        const char* events;
        float quietest;
        float loudest;
    };
    // The first that fits. Music is known by its group, and the rest by name.
    constexpr std::array<Kind, 6> kinds{{
        {"^tracks/", -27, -17},
        {"/play_", -22, -16},
        {"/boss_(app|att|hurt|death)", -23, -15},
        {"_(walk.*|idle|on|pick|hide)$|/(click|talking|door_.*)$", -39, -25},
        {"^(hero|enemies)/", -30, -18},
        {"^other/", -30, -20},
    }};

    // With an empty bank the loop below would pass without having checked a clip.
    ASSERT_FALSE(bank.empty());
    for (const auto& [name, event] : bank) {
        // An event without clips is in order as long as it stops others.
        EXPECT_FALSE(event.clips.empty() && event.stoppedEvents.empty()) << name << " does nothing";
        // The pattern is searched for in "group/name" and the first match wins, so the order of
        // the kinds matters. A path hero/hero_walk_up takes the quiet range of the steps, -39 to
        // -25, before the general one for the hero is reached.
        const auto kind = std::ranges::find_if(kinds, [path = event.group + "/" + name](const Kind& candidate) {
            return testing::Value(path, testing::ContainsRegex(candidate.events));
        });
        // The test stops here because the kind is read below, and the end of the array is no kind.
        ASSERT_NE(kind, kinds.end()) << name << " is in a group that no volume setting reaches";
        for (const SoundClip& clip : event.clips) {
            const Levels levels = measure(clip);
            EXPECT_LT(levels.peak, -1) << clip.file;
            EXPECT_THAT(levels.loudness, AllOf(Ge(kind->quietest), Le(kind->loudest))) << clip.file;
        }
    }
}

TEST_F(SoundContentTest, TheDictaphoneKnowsHowLongEachTapeIs)
{
    const auto tapes = db().fetch("dictaphone", "isKnown", "False");
    // The loop checks just the tapes it is given, so their number is pinned first.
    ASSERT_EQ(tapes.size(), 9);
    for (const DbObject& tape : tapes) {
        for (const char* language : {"en", "ru"}) {
            const std::string event = fmt::format("play_{}_{}", tape.getDataValue("name"), language);
            // The table holds whole seconds, rounded up: a recording of 12.3 seconds has to be
            // stored as 13. The column is named by the language, as is the end of the event's
            // name.
            EXPECT_EQ(tape.getFloat(language), std::ceil(bank.at(event).clips.at(0).seconds)) << event;
        }
    }
}

TEST_F(SoundContentTest, WhatGoesOnIsEndedByTheRightEventAndNoOther)
{
    struct Case {
        std::string playing;
        std::string sent;
        bool goesOn;
    };
    std::vector<Case> cases{
        {"hero_walk", "hero_idle", false},
        {"hero_walk", "hero_walk_up", false},
        {"hero_walk_down", "hero_walk", false},
        {"hero_walk", "hero_hurt", true}, // Poison hurts him as he goes.
        {"enemy_6_death", "enemy_mute", true},
        {"enemy_8_idle", "enemy_8_wounded", false},
        {"boss_idle", "boss_death", false},
        {"el_shield_on", "el_shield_off", false},
        {"tv_on", "tv_off", false},
        {"phone_vibro_on", "phone_vibro_off", false},
        {"play_ROOF_ENDING_NOTE_9_ru", "stop_dictaphone", false},
        {"play_ROOF_ENDING_NOTE_9_en", "play_ROOF_ENDING_NOTE_8_en", false},
        {"fighting", "death", false},
        {"start_1", "stop", false},
    };
    // Every enemy's idle sound has to end both with the common mute and with that enemy's own
    // death, while a death already sounding, as in the list above, outlasts the mute.
    for (int i = 1; i <= 8; ++i) {
        cases.push_back({fmt::format("enemy_{}_idle", i), "enemy_mute", false});
        cases.push_back({fmt::format("enemy_{}_idle", i), fmt::format("enemy_{}_death", i), false});
    }

    // One source sends all the pairs in turn, and each verdict looks at that pair's first event
    // alone.
    auto& source = Scenes::create("source").add<EventSounds>();
    for (const auto& [playing, sent, goesOn] : cases) {
        source.send(playing);
        source.send(sent);
        // A second of frames gives a stopped sound time to fade out. A sound that is to go on must
        // still be heard after it.
        for (int i = 0; i < Time::framesIn(1); ++i)
            Runtime::current().step();
        EXPECT_EQ(Audio::get().loudnessOf(playing).has_value(), goesOn) << playing << ", then " << sent;
    }
}

} // namespace
} // namespace vantor
