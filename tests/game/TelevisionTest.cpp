#include "engine/audio/Audio.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/BareHouseTest.h"

#include <set>

namespace vantor {
namespace {

using testing::Contains;
using testing::Not;

class TelevisionTest : public BareHouseTest {
protected:
    static GameObject& tv() { return room(50, "right").child("items/tv"); }
    static const SkeletonAnimation& screen() { return tv().child<SkeletonAnimation>("tv_animation"); }

    /// The television's sounds heard while `act` plays out, and a second after.
    std::set<std::string> heardWhile(const std::function<void()>& act)
    {
        std::set<std::string> heard;
        pilot.afterFrame = [&heard] {
            for (const char* sound : {"tv_on", "tv_off", "lamp_broken"}) {
                if (Audio::get().loudnessOf(sound))
                    heard.insert(sound);
            }
        };
        act();
        pilot.wait(1);
        pilot.afterFrame = {};
        return heard;
    }

    /// Out to the hall and back into the television's room.
    void comeBack()
    {
        walkTo(50);
        walkTo(50, "right");
    }
};

/// The television plays as the hero finds it each time he comes in: its lamp blows the first time, it stays dark
/// after that, a press turns it on, and once on it is heard again each time he comes back, after a load too.
TEST_F(TelevisionTest, ItIsHeardOnlyWhileItIsOnEachTimeTheHeroComesIn)
{
    putObject(50, "right", "tv", 200);
    startAt(50);

    auto heard = heardWhile([this] { walkTo(50, "right"); });
    EXPECT_THAT(heard, Contains("lamp_broken"));
    EXPECT_THAT(heard, Not(Contains("tv_on")));
    EXPECT_TRUE(screen().isEnabled());
    EXPECT_EQ(screen().animationName(), "tv_off");

    heard = heardWhile([this] { comeBack(); });
    EXPECT_THAT(heard, Not(Contains("tv_on"))) << "dark";
    EXPECT_THAT(heard, Not(Contains("lamp_broken"))) << "its lamp blows once";
    EXPECT_EQ(storedState("tv"), "not_used");

    heard = heardWhile([this] { pilot.click(tv()); });
    EXPECT_THAT(heard, Contains("tv_on"));
    EXPECT_EQ(screen().animationName(), "tv_on");
    EXPECT_EQ(storedState("tv"), "used");

    heard = heardWhile([this] { walkTo(50); });
    EXPECT_FALSE(Audio::get().loudnessOf("tv_on")) << "out of its room";
    heard = heardWhile([this] { walkTo(50, "right"); });
    EXPECT_THAT(heard, Contains("tv_on")) << "on again as he comes back";

    heard = heardWhile([this] { quitAndContinue(); });
    EXPECT_THAT(heard, Contains("tv_on")) << "after a load";
    EXPECT_THAT(heard, Not(Contains("lamp_broken")));
    EXPECT_EQ(screen().animationName(), "tv_on");
}

} // namespace
} // namespace vantor
