#include "engine/time/Time.h"

#include "engine/Runtime.h"

namespace vantor::Time {

std::int64_t frame()
{
    return Runtime::current().frame();
}

double now()
{
    return static_cast<double>(frame()) / framesPerSecond;
}

double calendar()
{
    return Runtime::current().options().startTime + now();
}

int framesIn(float seconds)
{
    // Without the allowance, 0.2 s would come to 13 frames through rounding error alone.
    constexpr float allowance = 0.001f;
    return std::max(1, static_cast<int>(std::ceil(seconds * framesPerSecond - allowance)));
}

} // namespace vantor::Time
