/*
 * Steps coroutines, makes the waits between their steps and lets handles stop them.
 */
#include "engine/time/Routine.h"

#include "engine/time/Time.h"

#include <algorithm>

namespace vantor {

int Routine::step()
{
    coroutine.resume();
    // The promise caught what the coroutine threw; it goes on to the caller of the step from here.
    if (coroutine.promise().failure)
        std::rethrow_exception(coroutine.promise().failure);
    // After a 0 the coroutine must not be resumed again.
    return coroutine.done() ? 0 : coroutine.promise().framesToWait;
}

Wait nextFrame()
{
    return {1};
}

Wait waitFrames(int count)
{
    return {std::max(1, count)};
}

Wait waitSeconds(float seconds)
{
    return {Time::framesIn(seconds)};
}

bool RoutineHandle::isRunning() const
{
    const auto routine = running.lock();
    return routine && !routine->isStopped;
}

void RoutineHandle::stop()
{
    if (const auto routine = running.lock())
        routine->isStopped = true;
}

} // namespace vantor
