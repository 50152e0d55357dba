#include "CoreTest.h"

#include <cmath>
#include <limits>

namespace vantor {
namespace {

using StoredRangesTest = CoreTest;

/// The range a loaded save keeps a stored number in. The top is a figure, another field of the record, which is
/// brought into its own range first, or the field's value in the game's own data.
struct Range {
    const char* table;
    const char* field;
    bool isWhole;
    float lowest;
    float highest = std::numeric_limits<float>::infinity();
    const char* highestField = nullptr;
    bool isHighestTheGames = false;
};

/// Far beyond any run, and below the largest int.
constexpr float largestWhole = 1e9f;
constexpr float open = std::numeric_limits<float>::infinity();

const Range ranges[]{
    {"settings", "difficulty", true, 0, 4},
    {"settings", "sound", true, 0, 100},
    {"settings", "music", true, 0, 100},
    {"character", "max_health", false, 1, 1e6f},
    {"character", "health", false, 0, open, "max_health"},
    {"character", "max_food", false, 1, 1000},
    {"character", "food", false, 0, open, "max_food"},
    {"character", "hunge_factor", false, 0, 10},
    {"character", "hunge_to_health_factor", false, 0, 10},
    {"character", "attack_factor", false, 0, 10},
    {"character", "damage", false, 0, 1000},
    {"character_specs", "experience_points_max", true, 1},
    {"character_specs", "experience_points", true, 0},
    {"character_specs", "level_num", true, 1},
    {"character_specs", "free_skill_points", true, 0},
    {"character_specs", "speed", true, 0},
    {"character_specs", "dexterity", true, 0},
    {"character_specs", "strength", true, 0},
    {"character_specs", "accuracy", true, 0},
    {"character_specs", "claim_reward_progress", true, 0},
    {"character_specs", "speed_factor", false, -1, 10},
    {"character_specs", "dexterity_factor", false, -1, 10},
    {"character_specs", "strength_factor", false, 0, 10},
    {"character_specs", "accuracy_factor", false, 0, 10},
    {"character_specs", "weapon_bonus_factor", false, 0, 10},
    {"character_specs", "double_weapon_factor", false, 0, 10},
    {"character_specs", "tripple_weapon_factor", false, 0, 10},
    {"character_inventory", "count", true, 1},
    {"home_progress", "bed_max", true, 1, open, nullptr, true},
    {"home_progress", "table_max", true, 1, open, nullptr, true},
    {"home_progress", "door_max", true, 1, open, nullptr, true},
    {"home_progress", "kitchen_max", true, 1, open, nullptr, true},
    {"home_progress", "bed", true, 1, open, "bed_max"},
    {"home_progress", "table", true, 1, open, "table_max"},
    {"home_progress", "door", true, 1, open, "door_max"},
    {"home_progress", "kitchen", true, 1, open, "kitchen_max"},
    {"home_progress", "rose", true, 0, open, nullptr, true},
    {"room_objects", "x", false, -5000, 5000},
    {"room_objects", "y", false, -5000, 5000},
};

bool isTop(std::string_view field)
{
    return std::ranges::any_of(
        ranges, [&](const Range& range) { return range.highestField && range.highestField == field; });
}

/// Every stored number at each end of its range, and just past it, comes back from a save at that end, and only one
/// that was past it is told of.
TEST_F(StoredRangesTest, ASavedNumberIsKeptWithinItsRangeAtBothEnds)
{
    addItem("character_inventory", "water");
    DbObject thing("room_objects");
    thing.setDataValue("name", "armchair");
    thing.setDataValue("floor_index", 99);
    db().insert(thing);
    std::map<std::string, float> games;
    for (const Range& range : ranges)
        games[range.field] = db().first(range.table).getFloat(range.field);

    const float step = 0.5f;
    struct Round {
        const char* name;
        bool isHigh;
        float past; ///< How far past the end, in steps, away from the range.
        bool areTopsLow = false; ///< The fields that bound others are a step above their lowest.
    };
    for (const Round round :
        {Round{"just below", false, 1}, Round{"at the lowest", false, 0}, Round{"at the highest", true, 0},
            Round{"just above", true, 1}, Round{"just above tops that are low", true, 1, true}}) {
        SCOPED_TRACE(round.name);
        std::map<std::string, float> stored;
        std::map<std::string, float> kept;
        for (const Range& range : ranges) {
            const float unit = range.isWhole ? 1 : step;
            float highest = range.isHighestTheGames ? games[range.field] : range.highest;
            if (range.highestField)
                highest = round.isHigh ? kept[range.highestField] : open;
            if (range.isWhole)
                highest = std::min(highest, largestWhole);
            highest = std::max(highest, range.lowest);
            const float end = round.isHigh ? highest : range.lowest;
            float value
                = round.isHigh ? end + round.past * (end >= largestWhole ? end : unit) : end - round.past * unit;
            if (round.areTopsLow && isTop(range.field))
                value = range.lowest + unit;
            stored[range.field] = value;
            kept[range.field] = std::clamp(value, range.lowest, highest);
            DbObject record = db().first(range.table);
            if (range.isWhole)
                record.saveValue(range.field, static_cast<long long>(value));
            else
                record.saveValue(range.field, value);
        }
        db().flush();
        db().finishWriting();
        restart();
        size_t broughtIn = 0;
        for (const Range& range : ranges) {
            EXPECT_EQ(db().first(range.table).getFloat(range.field), kept[range.field]) << range.field;
            broughtIn += kept[range.field] != stored[range.field] ? 1 : 0;
        }
        EXPECT_EQ(takeProblems().size(), broughtIn);
    }
}

} // namespace
} // namespace vantor
