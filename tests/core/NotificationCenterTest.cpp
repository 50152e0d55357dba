#include "core/events/NotificationCenter.h"

#include "CoreTest.h"

namespace vantor {
namespace {

constexpr std::string_view event = Notifications::EAT;

struct Listener : Object {
    Listener(std::string& calls, char letter)
        : heard(calls)
        , name(letter)
    {
    }
    void join() { listen(event, this, &Listener::hear); }
    void hear()
    {
        heard += name;
        if (const auto action = std::exchange(once, {}))
            action();
    }

    std::string& heard;
    char name;
    std::function<void()> once;
};

class NotificationCenterTest : public CoreTest {
protected:
    std::string postAndHear()
    {
        post(event);
        return std::exchange(calls, {});
    }

    std::string calls;
    Listener a{calls, 'a'};
    Listener b{calls, 'b'};
    Listener c{calls, 'c'};
};

TEST_F(NotificationCenterTest, APostWalksTheLiveList)
{
    a.join();
    a.join();
    b.join();
    a.once = [this] { c.join(); };
    EXPECT_EQ(postAndHear(), "abc");

    b.once = [] { post(event); };
    EXPECT_EQ(postAndHear(), "ababcc");

    a.once = [this] { stopListening(event, &a, &Listener::hear); };
    EXPECT_EQ(postAndHear(), "ac");
    EXPECT_EQ(postAndHear(), "bc");
}

TEST_F(NotificationCenterTest, AListenerThatIsGoneCostsNobodyTheirTurn)
{
    Listener(calls, 'x').join();
    a.join();
    b.join();
    a.once = [] { post(event); };
    EXPECT_EQ(postAndHear(), "aabb");
    EXPECT_EQ(postAndHear(), "ab");
}

TEST_F(NotificationCenterTest, AFailureEndsThePostAndAFlushEndsTheBus)
{
    a.join();
    b.join();
    a.once = [] { throw GameError("broken"); };
    EXPECT_THROW(post(event), GameError);
    EXPECT_EQ(std::exchange(calls, {}), "a");

    a.once = [] { NotificationCenter::getI().flush(); };
    EXPECT_EQ(postAndHear(), "ab");
    stopListening(event, &a, &Listener::hear);
    EXPECT_FALSE(NotificationCenter::exists());
    EXPECT_EQ(postAndHear(), "");
}

} // namespace
} // namespace vantor
