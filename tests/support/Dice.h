#pragma once

#include "engine/time/Random.h"

#include <cstdint>

namespace vantor {

/// The first seed whose dice satisfy `wanted`, which draws from them as the rule under test does.
template <typename Wanted>
std::uint64_t seedWhere(Wanted wanted)
{
    std::uint64_t seed = 1;
    for (Random dice(seed); !wanted(dice); dice = Random(seed))
        ++seed;
    return seed;
}

/// A seed whose first `times` draws from 0 to `bound` - 1 all come out as `value`, so that dice loaded with it give
/// that value to each of those draws, however many of them go first to rules that do not matter.
inline std::uint64_t seedDrawing(int value, int times = 1, int bound = 101)
{
    return seedWhere([=](Random& dice) {
        for (int draw = 0; draw < times; ++draw) {
            if (dice.next(bound) != value)
                return false;
        }
        return true;
    });
}

} // namespace vantor
