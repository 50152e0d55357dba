#pragma once

#include "core/catalogs/Catalog.h"

namespace vantor {

/// An item's description, read like a record but never stored. Every item has "type", "name", "display_name",
/// "description" and "size"; food adds "energy", medicine "health", and a weapon "weapon_type", "damage_min",
/// "damage_max", "skill", "skill_border", "dex", "str" and "spd".
using ItemConfig = DbObject;

/// Joins an item's record with what the weapon, food and medicine tables say of it.
class InventoryItemsConfigsBase {
public:
    static InventoryItemsConfigsBase& getI();

    /// Throws a GameError for an unknown identity.
    ItemConfig getConfigForItem(std::string_view identity) const;

private:
    Catalog weaponConfigs{"weapons", "name"};
    Catalog foodConfigs{"food", "name"};
    Catalog medicalConfigs{"medical", "name"};
};

} // namespace vantor
