/*
 * Plays events from a small sound bank and checks which of them still sound, and how loudly, after
 * a given time. Events go either to Audio directly or through an EventSounds component, which ties
 * a sound to its source object. Time passes only through wait, which steps the runtime frame by
 * frame, so the clip lengths and fades in the bank decide what each test expects.
 */
#include "engine/audio/Audio.h"
#include "engine/Runtime.h"
#include "engine/audio/EventSounds.h"
#include "engine/scene/Scenes.h"

#include <gmock/gmock.h>

namespace vantor {
namespace {

using testing::FloatNear;
using testing::Optional;

constexpr auto bank = R"({
    "blow": {"group": "enemies", "volume": 0.5, "clips": [{"file": "", "seconds": 2}]},
    "growl": {"group": "enemies", "loop": true, "clips": [{"file": "", "seconds": 1}]},
    "mute": {"group": "enemies", "stop": ["*"]},
    "tape_1": {"group": "other", "clips": [{"file": "", "seconds": 20}]},
    "eject": {"group": "other", "stop": ["tape_*"], "everywhere": true},
    "calm": {"group": "tracks", "playlist": true, "fade": 1,
        "clips": [{"file": "", "seconds": 4}, {"file": "", "seconds": 4}]},
    "fight": {"group": "tracks", "playlist": true, "fade": 1, "clips": [{"file": "", "seconds": 4}]}})";

class AudioTest : public testing::Test {
protected:
    // Members are built before this body runs, so the bank is written with the runtime already up
    // and has to be read no earlier than the first use of a sound.
    AudioTest() { EXPECT_FALSE(replaceFile(folder.path() / "audio/events.json", bank)); }

    static EventSounds& newSource() { return Scenes::create("source").add<EventSounds>(); }
    // Empty once the event no longer plays; a paused one still has a value, which is 0.
    static std::optional<float> loudness(std::string_view event) { return Audio::get().loudnessOf(event); }
    void wait(float seconds)
    {
        for (int i = 0; i < Time::framesIn(seconds); ++i)
            runtime.step();
    }

    TemporaryFolder folder;
    Runtime runtime{{.dataFolder = folder.path(), .userFolder = folder.path()}};
};

TEST_F(AudioTest, AGroupsVolumeReachesWhatAlreadyPlaysInItAndNothingElse)
{
    Audio::get().send("blow");
    Audio::get().send("tape_1");
    Audio::get().setGroupVolume("enemies", 0.5f);

    // The event's own 0.5 times the group's 0.5.
    EXPECT_EQ(loudness("blow"), 0.25f);
    EXPECT_EQ(loudness("tape_1"), 1);
}

TEST_F(AudioTest, AStopKeepsToItsGroupAndUnlessToldOtherwiseToItsSource)
{
    EventSounds& first = newSource();
    EventSounds& second = newSource();
    first.send("growl");
    first.send("tape_1");
    // The pattern of "mute" fits every name, but it reaches only the enemies group and only sounds
    // sent by the same source, so the growl of the first goes on.
    second.send("mute");
    wait(3);
    EXPECT_TRUE(loudness("growl"));

    first.send("mute");
    wait(0.5f);
    EXPECT_FALSE(loudness("growl"));
    EXPECT_TRUE(loudness("tape_1"));

    // Marked "everywhere", this event also stops a tape that another source started.
    second.send("eject");
    wait(0.5f);
    EXPECT_FALSE(loudness("tape_1"));
}

TEST_F(AudioTest, LoopsEndWithTheirSourceWhileEffectsAndMusicRingOn)
{
    EventSounds& source = newSource();
    for (const auto* event : {"growl", "tape_1", "blow", "fight"})
        source.send(event);
    source.object().setActive(false);
    // Past the one-second fade of "fight" and short of the two seconds of "blow". The tape is no
    // loop and has most of its 20 seconds left, yet it ends with its source.
    wait(1.5f);

    EXPECT_FALSE(loudness("growl"));
    EXPECT_FALSE(loudness("tape_1"));
    EXPECT_TRUE(loudness("blow"));
    EXPECT_EQ(loudness("fight"), 1);
}

TEST_F(AudioTest, APlaylistNeverRunsOutAndCrossFadesToTheNext)
{
    Audio::get().send("calm");
    wait(20);
    // Sending a playlist that already plays must not start it again, or its loudness would fade in
    // from nothing.
    Audio::get().send("calm");
    EXPECT_EQ(loudness("calm"), 1);

    Audio::get().send("fight");
    // Half of the one-second fade, so both playlists are near half loudness.
    wait(0.5f);
    EXPECT_THAT(loudness("calm"), Optional(FloatNear(0.5f, 0.05f)));
    EXPECT_THAT(loudness("fight"), Optional(FloatNear(0.5f, 0.05f)));
    wait(10);
    EXPECT_FALSE(loudness("calm"));
    Audio::get().setPlaylistVolume(0.25f);
    EXPECT_EQ(loudness("fight"), 0.25f);
}

TEST_F(AudioTest, APausedSoundWaitsWhereItWas)
{
    Audio::get().send("blow");
    wait(1);
    Audio::get().setPaused(true);
    wait(5);
    EXPECT_EQ(loudness("blow"), 0);
    Audio::get().setPaused(false);
    // With the second before the pause this makes 1.8 of the clip's 2 seconds; the next wait takes
    // it to 2.2, past the end. The five paused seconds do not count.
    wait(0.8f);
    EXPECT_EQ(loudness("blow"), 0.5f);
    wait(0.4f);
    EXPECT_FALSE(loudness("blow"));
}

} // namespace
} // namespace vantor
