/*
 * Builds one flat description of an item from its game item record and, for some types, from a
 * second table chosen by that type.
 */
#include "core/catalogs/InventoryItemsConfigsBase.h"

#include "core/catalogs/GameItemsDataManager.h"
#include "engine/Runtime.h"

namespace vantor {

InventoryItemsConfigsBase& InventoryItemsConfigsBase::getI()
{
    return service<InventoryItemsConfigsBase>();
}

ItemConfig InventoryItemsConfigsBase::getConfigForItem(std::string_view identity) const
{
    ItemConfig config;
    const auto take = [&config](const DbObject& record, std::initializer_list<std::string_view> fields) {
        for (const std::string_view field : fields)
            config.setDataValue(field, record.getDataValue(field));
    };

    const DbObject& item = GameItemsDataManager::getI().require(identity);
    // The hands count as a weapon whatever type their record gives, so they need a row in the
    // weapons table too.
    const std::string type = identity == "hands" ? "weapon" : item.getDataValue("type");
    config.setDataValue("type", type);
    config.setDataValue("name", identity);
    // The table's own field is spelled "dysplay_name"; readers of the config ask for
    // "display_name".
    config.setDataValue("display_name", item.getDataValue("dysplay_name"));
    take(item, {"description", "size"});

    // Any other type keeps just the common fields, while a weapon, food or medicine absent from
    // its own table throws.
    if (type == "weapon") {
        take(weaponConfigs.require(identity),
            {"weapon_type", "damage_min", "damage_max", "skill", "skill_border", "dex", "str", "spd"});
    } else if (type == "food") {
        take(foodConfigs.require(identity), {"energy"});
    } else if (type == "medical") {
        take(medicalConfigs.require(identity), {"health"});
    }
    return config;
}

} // namespace vantor
