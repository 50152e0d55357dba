#pragma once

#include "engine/time/Random.h"

#include <cstdint>
#include <stdexcept>

namespace vantor {

/// The first seed whose dice satisfy `wanted`, which draws from them as the rule under test does.
template <typename Wanted>
std::uint64_t seedWhere(Wanted wanted)
{
    constexpr std::uint64_t mostSeeds = 100'000'000;
    std::uint64_t seed = 1;
    for (Random dice(seed); !wanted(dice); dice = Random(seed)) {
        if (++seed > mostSeeds)
            throw std::invalid_argument("No dice draw that");
    }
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
