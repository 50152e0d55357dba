#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace vantor {

/// A coroutine that a component runs across frames: see Component::startRoutine.
/// It outlives the call that made it, so it takes its parameters by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        int framesToWait = 1;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept
        : coroutine(std::exchange(other.coroutine, {}))
    {
    }
    ~Routine()
    {
        if (coroutine)
            coroutine.destroy();
    }

    /// Runs to the next wait and returns its length in frames; 0 when the routine has ended.
    int step();

private:
    explicit Routine(Coroutine coroutine)
        : coroutine(coroutine)
    {
    }

    Coroutine coroutine;
};

struct Wait {
    int frames = 1;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Coroutine coroutine) const { coroutine.promise().framesToWait = frames; }
    void await_resume() const {}
};

Wait nextFrame();
Wait waitFrames(int count);
Wait waitSeconds(float seconds);

struct RunningRoutine {
    Routine routine;
    std::int64_t wakeFrame = 0;
    bool isStopped = false;
};

/// Lets its holder stop one routine. A default handle stands for none.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running)
        : running(std::move(running))
    {
    }

    bool isRunning() const;
    /// A routine that stops itself finishes its step.
    void stop();

private:
    std::weak_ptr<RunningRoutine> running;
};

} // namespace vantor
