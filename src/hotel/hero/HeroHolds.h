#pragma once

#include <algorithm>
#include <vector>

namespace vantor {

/// What may keep the hero from taking room clicks.
enum class Hold {
    exchange, ///< Blows are being exchanged.
    walk, ///< He was sent on into a monster's room, or saw one fall on his way, and takes no clicks until he arrives.
    lift, ///< The lift's doors are open.
    monster, ///< He watches a monster fall, or run off; one hold for each monster.
    boss, ///< From the boss's door on, until he leaves by the door out.
};

/// The holds that are on the hero. Each holder takes and releases its own, so that one letting him go leaves another's
/// hold in place; he is free when no hold is left.
class HeroHolds {
public:
    /// Taking a hold that is already on changes nothing.
    void take(Hold hold, const void* holder = nullptr)
    {
        if (!isTaken(hold, holder))
            taken.push_back({hold, holder});
    }

    void release(Hold hold, const void* holder = nullptr) { std::erase(taken, Taken{hold, holder}); }

    bool isTaken(Hold hold, const void* holder = nullptr) const
    {
        return std::ranges::find(taken, Taken{hold, holder}) != taken.end();
    }

    bool any() const { return !taken.empty(); }

private:
    struct Taken {
        Hold hold;
        const void* holder;

        bool operator==(const Taken&) const = default;
    };

    std::vector<Taken> taken;
};

} // namespace vantor
