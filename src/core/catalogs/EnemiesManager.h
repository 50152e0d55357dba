#pragma once

#include "core/catalogs/Catalog.h"

namespace vantor {

/// The kinds of monster, and the speed that all figures move at.
class EnemiesManager {
public:
    static EnemiesManager& getI();

    /// Null for an unknown kind.
    const DbObject* getEnemyDataByName(std::string_view name) const { return enemiesData.find(name); }
    /// Throws a GameError for an unknown kind.
    const DbObject& require(std::string_view name) const { return enemiesData.require(name); }

    float currentGameplaySpeed = 1;

private:
    Catalog enemiesData{"enemies", "name"};
};

} // namespace vantor
