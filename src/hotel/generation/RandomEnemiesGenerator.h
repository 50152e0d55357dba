#pragma once

#include "engine/time/Random.h"

#include <optional>
#include <string>
#include <vector>

namespace vantor {

/// Decides which rooms get a monster. Every empty room makes the next one likelier to have one.
class RandomEnemiesGenerator {
public:
    static RandomEnemiesGenerator& getI();

    /// No name, or one.
    std::vector<std::string> getEnemiesForRoom(int floorNum, int roomMode);
    Random rnd; ///< Where monsters stand; a test loads them.

private:
    void synchronize(float difficultyFactor);
    static std::string getRandomEnemy(int floorNum, int roomMode);

    std::optional<float> synchronizedFactor;
    float enemyChance = 0;
    float baseEnemyChance = 0;
    float enemyChanceCompensation = 0;
};

} // namespace vantor
