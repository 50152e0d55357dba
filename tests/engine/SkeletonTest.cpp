/*
 * Checks how skeleton text becomes posed bones and played animations, and that mistakes in it name
 * their file and line. The format tests hand text straight to parseSkeleton() and measure the
 * result through jointAt(), while the playing tests step a Runtime and compare the events they
 * hear. One test walks the real data folder instead and holds the fighters' blows to their timing.
 * The text counts y downwards and the measured positions count it upwards, so expected signs are
 * reversed.
 */
#include "engine/Runtime.h"
#include "engine/resources/Prefetch.h"
#include "engine/scene/Scenes.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonLibrary.h"
#include "engine/skeleton/SkeletonParser.h"

#include <gmock/gmock.h>

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Poses the first animation at the given time and returns the bone's origin, so the data must hold
// at least one animation.
Vec2 jointAt(const SkeletonData& data, std::string_view bone, float time)
{
    return SkeletonPose(data, &data.animations.front(), time).place(SkeletonData::indexOf(data.bones, bone)).origin;
}

MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << "at " << arg.x << ", " << arg.y;
    return (arg - Vec2{static_cast<float>(x), static_cast<float>(y)}).length() < 0.01f;
}

TEST(SkeletonFormat, AMistakeNamesItsFileAndLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"bone a nowhere 0 0", "doll.skel:1: unknown bone 'nowhere'"},
        {"# two\n\nbone a b 0 0\nbone b a 0 0", "doll.skel:4: a bone hangs from itself"},
        {"bone a root 0", "doll.skel:1: something is missing"},
        {"bone a root 0 0 q3", "doll.skel:1: unknown value 'q3'"},
        {"bone a root 0 0 #12345z", "doll.skel:1: not a colour"},
        {"bone a root 0 0\nik a", "doll.skel:2: two bones"},
        {"0: rest", "doll.skel:1: unknown, or outside an animation"},
        {"anim go\n 0: leap", "doll.skel:2: unknown pose 'leap'"},
        {"anim go\n 2-1: root x1", "doll.skel:2: a span runs backwards"},
        {"include hat", "doll.skel:1: there is no file 'hat'"},
        {"include doll", "doll.skel:1: already included"},
        {"anim go\nanim go", "doll.skel:2: the name is taken"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { parseSkeleton("doll", text); }, ThrowsMessage<GameError>(HasSubstr(message)));
}

TEST(SkeletonFormat, AnIncludedFileStandsInPlaceOfItsLineAndAnswersForItsOwnMistakes)
{
    // The hat hangs from a head that only the including text declares, and that text also
    // continues the animation opened here.
    const auto hat = [](std::string_view) { return "bone hat head 0 -5\nanim go linear"; };
    const auto data = parseSkeleton("doll", "include hat\nbone head root 3 0\n0-2: hat x10", hat);

    // Halfway through 0-2 the hat has moved 5 of its 10, so x is 3 + 5 = 8; its y of -5 lies 5
    // above the head.
    EXPECT_THAT(jointAt(data, "hat", 1), IsAt(8, 5));
    EXPECT_THAT([&] { parseSkeleton("doll", "\ninclude hat", hat); },
        ThrowsMessage<GameError>(HasSubstr("hat.skel:1: unknown bone 'head'")));
}

TEST(SkeletonFormat, ATextsKeyMayHoldAColon)
{
    const auto data = parseSkeleton("doll", "text words root 0 0 caption:~first 300 20");

    EXPECT_EQ(data.bones.back().caption.value().key, "caption: first");
}

TEST(SkeletonFormat, AWholePoseReturnsWhatItOmitsToRestWhileOtherKeysKeepToThemselves)
{
    const auto data = parseSkeleton("doll", R"(
        bone posed root 10 0
        bone keyed root 0 0
        pose out: posed x10 y-4
        anim go linear
          0: out, posed y-8
          2: rest
          1-3: keyed x20)");

    // Keys are offsets from the rest, so x is 10 + 10. The y-8 replaces the pose's y-4 instead of
    // adding to it.
    EXPECT_THAT(jointAt(data, "posed", 0), IsAt(20, 8));
    EXPECT_THAT(jointAt(data, "posed", 1), IsAt(15, 4));
    EXPECT_THAT(jointAt(data, "keyed", 1), IsAt(0, 0));
    // The rest at 2 falls inside the span of keyed and leaves it alone: halfway from 1 to 3 it has
    // gone 10 of its 20.
    EXPECT_THAT(jointAt(data, "keyed", 2), IsAt(10, 0));
    EXPECT_EQ(data.animations.front().duration, 3);
}

TEST(SkeletonFormat, AFootStaysPlantedWhileItCanAndStaysOnItsLegWhenItCannot)
{
    const auto data = parseSkeleton("doll", R"(
        art doll assembled
        bone hip root 0 -8
        bone knee hip 3 -4
        bone foot knee 0 0
        ik foot
        anim go
          0: hip y2 r40
          1: hip y-12)");

    // Both leg bones are 5 long, from (0, 8) by (3, 4) to (0, 0). With the hip lowered to (0, 6),
    // the knee moves to (4, 3), which is again 5 from the hip and 5 from the planted foot.
    EXPECT_THAT(jointAt(data, "knee", 0), IsAt(4, 3));
    EXPECT_THAT(jointAt(data, "foot", 0), IsAt(0, 0));
    // The hip rises to (0, 20), too far to reach the ground, so the leg hangs straight and the
    // foot stops 5 + 5 below it.
    EXPECT_THAT(jointAt(data, "foot", 1), IsAt(0, 10));
}

class SkeletonPlayTest : public testing::Test {
protected:
    SkeletonPlayTest()
    {
        EXPECT_FALSE(replaceFile(folder.path() / "skeletons/doll.skel", R"(
            bone hand root 0 0
            alias tools/: saw
            anim blow .49
              0: !lift
              .2: !land
            anim still)"));
        figure.setSkeleton("doll");
    }

    void play(std::string_view animation, bool isLoop)
    {
        // The listeners are added after play() because each playing starts without any: the tests
        // play repeatedly and still hear each event once.
        figure.play(animation, isLoop);
        figure.state.onEvent.add(&figure, [this](const std::string& name) { heard.push_back(name); });
        figure.state.onComplete.add(&figure, [this] { heard.emplace_back("complete"); });
        figure.state.onEnd.add(&figure, [this] { heard.emplace_back("end"); });
    }

    std::vector<std::string> heardIn(int frames)
    {
        for (int frame = 0; frame < frames; ++frame)
            runtime.step();
        return std::exchange(heard, {});
    }

    // The order of these members matters: the runtime needs the folder's path, and the figure
    // needs a scene of the running engine.
    TemporaryFolder folder;
    Runtime runtime{{.dataFolder = folder.path(), .userFolder = folder.path()}};
    SkeletonAnimation& figure = Scenes::create("doll").add<SkeletonAnimation>();
    std::vector<std::string> heard;
};

TEST_F(SkeletonPlayTest, ASkeletonReadAheadIsTheOneReadOnDemandAndMistakesStillSurface)
{
    EXPECT_FALSE(replaceFile(folder.path() / "skeletons/broken.skel", "bone a nowhere 0 0"));
    EXPECT_FALSE(replaceFile(folder.path() / "skeletons/parts/arm.skel", "bone arm root 1 2"));
    SkeletonLibrary& library = SkeletonLibrary::get();
    // The broken file must not throw here; its mistake waits for the load() that asks for it.
    library.readAllAhead();

    EXPECT_EQ(library.load("doll").animations.size(), 2);
    EXPECT_EQ(library.load("parts/arm").bones.size(), parseSkeleton("arm", "bone arm root 1 2").bones.size());
    EXPECT_THAT([&] { library.load("broken"); }, ThrowsMessage<GameError>(HasSubstr("broken.skel:1: unknown bone")));
    EXPECT_THAT([&] { library.load("nobody"); }, ThrowsMessage<GameError>(HasSubstr("there is no skeleton 'nobody'")));
}

TEST(ReadingAhead, EachPieceIsTakenOnceInItsOwnRightWhateverTheOthersDid)
{
    Prefetch<int> ahead;
    // The failure of bad is kept for its own take() and does not stop three, which comes after it.
    // A piece already taken gives nothing, as does a name that was not started.
    ahead.start(
        {{"one", [] { return 1; }}, {"bad", []() -> int { throw GameError("no"); }}, {"three", [] { return 3; }}});
    EXPECT_EQ(ahead.take("three"), 3);
    EXPECT_THROW(ahead.take("bad"), GameError);
    EXPECT_EQ(ahead.take("one"), 1);
    EXPECT_EQ(ahead.take("one"), std::nullopt);
    EXPECT_EQ(ahead.take("never"), std::nullopt);
}

TEST_F(SkeletonPlayTest, EveryPassRaisesItsEventsAndCompletesAndOnlyASinglePassEnds)
{
    play("blow", false);
    // At sixty frames a second, 29 frames make .483 seconds, just short of the blow's .49, so its
    // end falls into the next count.
    EXPECT_THAT(heardIn(29), ElementsAre("lift", "land"));
    EXPECT_THAT(heardIn(90), ElementsAre("complete", "end"));

    play("blow", true);
    figure.timeScale = 0;
    EXPECT_THAT(heardIn(60), IsEmpty());
    figure.timeScale = 4;
    // At fourfold speed 15 frames make one second, enough for two passes of .49, and a looped pass
    // is not followed by an end.
    EXPECT_THAT(heardIn(15), ElementsAre("lift", "land", "complete", "lift", "land", "complete"));

    play("still", false);
    EXPECT_THAT(heardIn(5), ElementsAre("complete", "end"));
}

TEST_F(SkeletonPlayTest, AnInterruptedAnimationFallsSilentAndTheChosenAttachmentStays)
{
    figure.setAttachment("hand", "tools/saw");
    play("blow", false);
    figure.timeScale = 60;
    // The recording listener was added first, so it hears lift before this one starts another
    // animation. At sixtyfold speed one frame spans the whole blow, yet its land, complete and end
    // must stay unheard.
    figure.state.onEvent.add(&figure, [this] { figure.play("still", false); });

    EXPECT_THAT(heardIn(5), ElementsAre("lift"));
    EXPECT_EQ(figure.attachment("hand"), "tools/saw");
}

/// A fight waits for a blow's event and then for its end: a figure without them would hang it.
TEST(Figures, EveryBlowLandsWithinASecondOfItsEndAndNoIdleLandsOne)
{
    const TemporaryFolder userFolder;
    const Runtime runtime({.dataFolder = dataFolder(), .userFolder = userFolder.path()});
    for (const auto& file : std::filesystem::directory_iterator(dataFolder() / "skeletons")) {
        if (file.is_directory())
            continue;
        const std::string name = file.path().stem();
        SCOPED_TRACE(name);
        auto& figure = Scenes::create(name).add<SkeletonAnimation>();
        figure.setSkeleton(name);
        EXPECT_NO_THROW(figure.validate());
        if (name != "hero" && !name.starts_with("enemy_"))
            continue;

        for (const auto& animation : parseSkeleton(name, readFile(file.path()).value()).animations) {
            SCOPED_TRACE(animation.name);
            const bool isBlow
                = animation.name.ends_with("hit") || animation.name == "hit2" || animation.name == "stomach";
            // This has to stop the test on failure, since front() below needs an event to be
            // there.
            ASSERT_EQ(animation.events.size(), isBlow ? 1 : 0);
            if (isBlow) {
                const float recovery = animation.duration - animation.events.front().time;
                EXPECT_THAT(recovery, testing::AllOf(testing::Gt(4 * Time::delta), testing::Le(1)));
            }
        }
    }
}

/// A part marked to be laid at whole pixels says so, whatever else its line holds; the others are laid where they fall.
TEST(SkeletonFormat, APartMarkedSnapIsLaidAtWholePixels)
{
    const auto data = parseSkeleton("doll", "part rain root 0.3 0 =drop s2 a0 snap\npart cloud root 0.3 0 s2\n");
    const auto snapped
        = [&](std::string_view bone) { return data.bones[SkeletonData::indexOf(data.bones, bone)].isSnapped; };
    EXPECT_TRUE(snapped("rain"));
    EXPECT_FALSE(snapped("cloud"));
    EXPECT_FLOAT_EQ(data.bones[SkeletonData::indexOf(data.bones, "rain")].rest[SkeletonData::Alpha], 0);
}

} // namespace
} // namespace vantor
