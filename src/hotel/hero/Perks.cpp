/*
 * Answers whether a perk fills the passive or the active slot in the settings.
 */
#include "hotel/hero/Perks.h"

#include "core/saves/SettingsManager.h"

namespace vantor {

bool Perks::has(std::string_view perk)
{
    const SettingsManager& settings = SettingsManager::getI();
    return settings.passivePerk() == perk || settings.activePerk() == perk;
}

} // namespace vantor
