/*
 * Checks who hears a post, and in what order, when listeners join, leave, die or throw while it
 * runs. Each Listener adds its letter to one shared string, which postAndHear empties, so the
 * string shows the order of calls. The global operator new is replaced as well, to count this
 * thread's allocations.
 */
#include "core/events/NotificationCenter.h"

#include "CoreTest.h"

#include <cstdlib>
#include <new>

namespace {

/// Those of this thread, since the store writes on threads of its own.
thread_local long allocations = 0;

} // namespace

// Not inlined, so that the compiler sees no mismatch of new and free.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    ++allocations;
    // malloc may answer a size of 0 with null, which would look like a lack of memory.
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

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
        // The action is taken out before it runs, so a post made inside it does not start it again
        // without end.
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
    // Joining twice counts once, and c, which joins during the post, still hears it.
    EXPECT_EQ(postAndHear(), "abc");

    b.once = [] { post(event); };
    // The inner post runs whole within b's turn: ab, then abc, then the outer post's c.
    EXPECT_EQ(postAndHear(), "ababcc");

    a.once = [this] { stopListening(event, &a, &Listener::hear); };
    // As a leaves, b moves into the place already passed, so this post goes on with c.
    EXPECT_EQ(postAndHear(), "ac");
    EXPECT_EQ(postAndHear(), "bc");
}

TEST_F(NotificationCenterTest, AListenerThatIsGoneCostsNobodyTheirTurn)
{
    // This listener dies at the end of the statement and leaves its entry at the head of the list.
    Listener(calls, 'x').join();
    a.join();
    b.join();
    a.once = [] { post(event); };
    EXPECT_EQ(postAndHear(), "aabb");
    EXPECT_EQ(postAndHear(), "ab");
}

TEST_F(NotificationCenterTest, AListenerThatUsesAnObjectThatIsGoneIsDroppedAndThePostGoesOn)
{
    auto lamp = std::make_unique<Listener>(calls, 'l');
    const Ref<Listener> used = lamp.get();
    a.join();
    b.join();
    c.join();
    b.once = [used] { used->join(); };
    lamp.reset();
    // b adds its letter before its action fails, so it is still heard this once.
    EXPECT_EQ(postAndHear(), "abc");
    EXPECT_THAT(takeProblems(), testing::ElementsAre(testing::HasSubstr("dropped")));
    EXPECT_EQ(postAndHear(), "ac");

    b.join();
    EXPECT_EQ(postAndHear(), "acb") << "it may listen again";
}

TEST_F(NotificationCenterTest, APostToMethodsAllocatesNothing)
{
    struct Counter : Object {
        void hear() { ++heard; }
        int heard = 0;
    };
    std::array<Counter, 3> counters;
    for (Counter& counter : counters)
        listen(event, &counter, &Counter::hear);
    constexpr int posts = 100;
    // Read after the listeners have joined, so that their own allocations do not count.
    const long before = allocations;
    for (int i = 0; i < posts; ++i)
        post(event);
    EXPECT_EQ(allocations - before, 0);
    EXPECT_EQ(counters.back().heard, posts);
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
    // Leaving a bus that is gone must not bring it back.
    stopListening(event, &a, &Listener::hear);
    EXPECT_FALSE(NotificationCenter::exists());
    EXPECT_EQ(postAndHear(), "");
}

} // namespace
} // namespace vantor
