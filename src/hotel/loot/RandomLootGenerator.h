#pragma once

#include "core/db/DbObject.h"
#include "engine/time/Random.h"

#include <array>
#include <deque>

namespace vantor {

/// Decides what a search yields. Its chances adapt to what was found before, for as long as the program runs.
class RandomLootGenerator {
public:
    /// Stands for the next tape that is not known yet.
    static constexpr std::string_view tape = "audio_tape_2";

    static RandomLootGenerator& getI();

    /// Item identities; there may be none, and one may be "".
    std::vector<std::string> getLootForObject(std::string_view objName, int floorNum);
    Random rnd; ///< Every draw of a search; a test loads them.

private:
    static constexpr size_t categoryCount = 6;

    void synchronizeData();
    std::optional<std::string> specialLoot(const DbObject& container);
    bool rollTape();
    bool rollEmpty();
    int rollCount();
    size_t drawCategory();
    std::string getRandomLootName(size_t category, std::string_view objName, int floorNum, int& redraws);
    bool rollRepeatAway(const std::string& name);

    std::optional<float> difficulty; ///< The factor that the chances were read with.
    float emptyPercent = 0;
    float emptyMultiplier = 1;
    float emptyCompensation = 0;
    std::array<float, categoryCount> categoriesPercents{};
    std::array<float, categoryCount> categoriesKoeff{};
    std::deque<std::string> lastAddedLoot; ///< Oldest first.
};

} // namespace vantor
