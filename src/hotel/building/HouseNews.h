#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vantor {

class BaseEnemy;

/// What the rooms, the hero, the things and the monsters tell the quests and the perks, which stand above them, and
/// the one thing that the hero asks of the perks. The answers are the same for every run of the process: they reach
/// the run's own services, and are installed once, with the hotel's component classes (`GameData::tellQuestsAndPerks`).
struct HouseNews {
    static HouseNews& get();

    /// The hero came into a room, "left", "right" or "center", of a floor other than home.
    std::function<void(int floorNum, std::string_view room)> heroComesToRoom = [](int, std::string_view) {};
    /// A monster's death is counted.
    std::function<void(const BaseEnemy&)> enemyKilled = [](const BaseEnemy&) {};
    /// A thing was used, or a monster's corpse has lain long enough to be noticed.
    std::function<void(std::string_view objectName)> interactiveObjectUsed = [](std::string_view) {};
    /// A room of a floor of three has been seen for the first time.
    std::function<void()> checkForNewPerks = [] {};
    /// First thing in every hunger step of the hero.
    std::function<void()> characterPathIteration = [] {};
    /// The charge of the run's active perk; "" when it has none.
    std::function<std::string()> getStateOfCurrentActivePerk = [] { return std::string(); };
};

} // namespace vantor
