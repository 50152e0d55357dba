#pragma once

#include "core/db/DbObject.h"

#include <map>

namespace vantor {

/// The levels of the penthouse's bed, table, door and kitchen, and the recipes that they gate.
class VipUpgradesManager {
public:
    VipUpgradesManager();
    static VipUpgradesManager& getI();

    /// The level that the upgrade has now.
    int getNextLevelByUpgradeName(std::string_view upgrade) const;
    int getMaxLevelByUpgradeName(std::string_view upgrade) const;
    /// "bed" for "bed_2"; "" for a recipe that is no upgrade.
    std::string getUpgradeNameByRecipeIdentity(std::string_view identity) const;
    bool isCanCraftThisRecipe(std::string_view resultIdentity, const DbObject& homeProgress) const;

    /// Raises the upgrade by a level, removes its recipe and makes the next one known.
    void crafted(std::string_view craftedName);
    void loadCraftData();

private:
    std::map<std::string, DbObject, std::less<>> craftData;
};

} // namespace vantor
