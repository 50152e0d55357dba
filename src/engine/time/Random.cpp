#include "engine/time/Random.h"

#include "engine/Runtime.h"

namespace vantor {

Random::Random()
    : state(Runtime::current().nextSeed())
{
}

int Random::next(int low, int bound)
{
    if (bound <= low)
        return low;
    const auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(bound) - low);
    return static_cast<int>(low + static_cast<std::int64_t>(nextSeed() % range));
}

// SplitMix64: eight bytes of state, and the same numbers with every standard library.
std::uint64_t Random::nextSeed()
{
    std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

} // namespace vantor
