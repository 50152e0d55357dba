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

/// Where the same dice land when a rule draws over a range one longer or shorter than its own, at either end.
enum class Beyond {
    above, ///< Above the value drawn, wherever such a range reaches that far.
    below, ///< Below it, likewise.
    apart, ///< Anywhere else, unless such a range holds nothing else.
};

/// Whether one draw from `low` to `bound` - 1 gives `value`, while the same draw over each neighbouring range lands
/// `beyond` it: a threshold's two sides drawn so come out the other way under a range that is one off.
inline bool drawsAtEdge(Random& dice, int low, int bound, int value, Beyond beyond)
{
    const Random before = dice;
    if (dice.next(low, bound) != value)
        return false;
    const struct {
        int low;
        int bound;
    } neighbours[] = {{low, bound - 1}, {low, bound + 1}, {low - 1, bound}, {low + 1, bound}};
    for (const auto& range : neighbours) {
        const bool canLandBeyond = beyond == Beyond::apart ? range.bound - range.low > 1 || range.low != value
            : beyond == Beyond::above                      ? range.bound - 1 > value
                                                           : range.low < value;
        if (!canLandBeyond)
            continue;
        const int landed = Random(before).next(range.low, range.bound);
        const bool isBeyond = beyond == Beyond::above ? landed > value
            : beyond == Beyond::below                 ? landed < value
                                                      : landed != value;
        if (!isBeyond)
            return false;
    }
    return true;
}

} // namespace vantor
