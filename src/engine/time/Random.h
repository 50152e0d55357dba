#pragma once

#include <cstdint>
#include <iterator>
#include <optional>

namespace vantor {

/// A random source. Unless given a seed it takes the runtime's next one, so a whole run follows from one seed.
class Random {
public:
    Random();
    explicit Random(std::uint64_t seed)
        : state(seed)
    {
    }

    /// Uniform from 0 to `bound` - 1; 0 when `bound` is 0 or less.
    int next(int bound) { return next(0, bound); }
    /// Uniform from `low` to `bound` - 1; `low` when that range is empty.
    int next(int low, int bound);
    std::uint64_t nextSeed();

    /// One element of a list that is not empty.
    template <typename List>
    decltype(auto) pick(List& list)
    {
        return *std::next(std::begin(list), next(static_cast<int>(std::size(list))));
    }

private:
    std::uint64_t state;
};

/// Dice for a draw that takes fresh ones from the runtime's seed each time, as a `Random()` made on the spot does, so
/// that a run replays alike; unless a test has loaded some.
class FreshDice {
public:
    /// For one draw: the loaded dice, or fresh ones.
    Random& take()
    {
        if (loaded)
            return *loaded;
        fresh = Random();
        return fresh;
    }

    std::optional<Random> loaded;

private:
    Random fresh{0};
};

} // namespace vantor
