/*
 * Tracks the home upgrades in the "home_progress" record and decides from it whether a recipe may
 * be crafted. craftData is a copy of the "craft" table keyed by result identity, filled on
 * construction. crafted changes the table and the level, then reloads that copy; other changes to
 * the table need a call to loadCraftData.
 */
#include "hotel/progression/VipUpgradesManager.h"

#include "core/db/DbManager.h"
#include "engine/Runtime.h"
#include "platform/Log.h"

namespace vantor {

VipUpgradesManager::VipUpgradesManager()
{
    loadCraftData();
}

VipUpgradesManager& VipUpgradesManager::getI()
{
    return service<VipUpgradesManager>();
}

int VipUpgradesManager::getNextLevelByUpgradeName(std::string_view upgrade) const
{
    return db().first("home_progress").getInt(upgrade);
}

int VipUpgradesManager::getMaxLevelByUpgradeName(std::string_view upgrade) const
{
    return db().first("home_progress").getInt(fmt::format("{}_max", upgrade));
}

std::string VipUpgradesManager::getUpgradeNameByRecipeIdentity(std::string_view identity) const
{
    for (const char* upgrade : {"door", "kitchen", "bed", "table"}) {
        if (identity.find(upgrade) != std::string_view::npos)
            return upgrade;
    }
    return "";
}

bool VipUpgradesManager::isCanCraftThisRecipe(std::string_view resultIdentity, const DbObject& homeProgress) const
{
    const auto recipe = craftData.find(resultIdentity);
    if (recipe == craftData.end())
        throw GameError(fmt::format("There is no recipe for \"{}\"", resultIdentity));
    const std::string need = recipe->second.getDataValue("need"); // Such as "2_table".
    // The level must be a single digit, as the name is read from the third character on. "2_table"
    // asks for a table level of at least 2.
    return need.empty() || homeProgress.getInt(need.substr(2)) >= Converter::ParseInt(need.substr(0, 1));
}

void VipUpgradesManager::crafted(std::string_view craftedName)
{
    logInfo("{}", craftedName);
    DbObject recipe = db().require("craft", "result_identity", craftedName);
    db().remove(recipe);

    const std::string upgrade = getUpgradeNameByRecipeIdentity(craftedName);
    const int level = getNextLevelByUpgradeName(upgrade) + 1;
    db().first("home_progress").saveValue(upgrade, level);
    // With a bed at level 1 and a maximum of 3, crafting raises it to 2 and makes "bed_3" known.
    // At the maximum there is no next recipe to look for.
    if (level < getMaxLevelByUpgradeName(upgrade))
        db().require("craft", "result_identity", fmt::format("{}_{}", upgrade, level + 1)).saveValue("is_known", true);
    loadCraftData();
}

void VipUpgradesManager::loadCraftData()
{
    craftData.clear();
    for (const DbObject& recipe : db().fetch("craft"))
        craftData.emplace(recipe.getDataValue("result_identity"), recipe);
}

} // namespace vantor
