/*
 * Decides for one room at a time whether a monster stands there, and which. `getEnemiesForRoom`
 * rolls against a chance that grows with each miss and falls back to its base on a hit; base and
 * growth come from the store, scaled by the difficulty. The chance lives on between calls, so the
 * order in which rooms are asked for matters.
 */
#include "hotel/generation/RandomEnemiesGenerator.h"

#include "core/catalogs/EnemiesManager.h"
#include "core/catalogs/RandomGenerationAssistant.h"
#include "core/db/DbManager.h"
#include "core/saves/SavesManager.h"
#include "engine/Runtime.h"
#include "hotel/building/Places.h"
#include "hotel/generation/RandomRoomGenerator.h"

namespace vantor {

namespace {

constexpr float hallBonus = 20;
constexpr int mostPicks = 1000;

} // namespace

RandomEnemiesGenerator& RandomEnemiesGenerator::getI()
{
    return service<RandomEnemiesGenerator>();
}

std::vector<std::string> RandomEnemiesGenerator::getEnemiesForRoom(int floorNum, int roomMode)
{
    if (floorNum == topFloorNumber)
        return {};

    const float factor = SavesManager::getI().currentDifficultyKoeff();
    // This also holds on the first call, while the optional is empty. A changed difficulty
    // discards the chance gathered so far.
    if (synchronizedFactor != factor)
        synchronize(factor);

    const float bonus = roomMode == centerRoomMode ? hallBonus * factor : 0;
    // At a chance of 30 without the hall bonus, rolls of 0 to 30 bring a monster and 31 to 100
    // leave the room empty.
    if (bonus + enemyChance < static_cast<float>(rnd.next(101))) {
        enemyChance += enemyChanceCompensation;
        return {};
    }
    enemyChance = baseEnemyChance;
    return {getRandomEnemy(floorNum, roomMode)};
}

void RandomEnemiesGenerator::synchronize(float difficultyFactor)
{
    const DbObject chances = db().first("random_generation_enemies");
    enemyChance = baseEnemyChance = chances.getFloat("base_chance") * difficultyFactor;
    enemyChanceCompensation = chances.getFloat("chance_compensation") * difficultyFactor;
    synchronizedFactor = difficultyFactor;
}

std::string RandomEnemiesGenerator::getRandomEnemy(int floorNum, int roomMode)
{
    auto& assistant = RandomGenerationAssistant::getI();
    const std::string category = assistant.categoryNameByFloorID(floorNum);
    // Only a hall can refuse a pick; the limit ends the search when no kind of the category fits
    // there.
    for (int pick = 0; pick < mostPicks; ++pick) {
        std::string name = assistant.getRandomItemFromCategory("enemies", category).getDataValue("enemy_name");
        const DbObject& kind = EnemiesManager::getI().require(name);
        if (roomMode != centerRoomMode || kind.getDataValue("can_be_in_center") != "False")
            return name;
    }
    throw GameError(fmt::format("No monster of the category \"{}\" can stand in a hall", category));
}

} // namespace vantor
