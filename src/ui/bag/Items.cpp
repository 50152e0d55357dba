#include "ui/bag/Items.h"

#include "core/localization/LanguageManager.h"

namespace vantor::Items {

ItemConfig configOf(std::string_view identity)
{
    return InventoryItemsConfigsBase::getI().getConfigForItem(identity);
}

std::string nameOf(const ItemConfig& item)
{
    return localize("InventoryItemName: " + item.getDataValue("display_name"));
}

std::string damageLine(float lowest, float highest)
{
    return fmt::format("{}: {} - {}", localize("Damage"), floatText(lowest), floatText(highest));
}

bool isSpoiled(const ItemConfig& item)
{
    return item.getDataValue("type") == "food" && item.getDataValue("name").find("overdue") != std::string::npos;
}

std::string photoNoteOf(std::string_view identity)
{
    constexpr std::string_view scrapPrefix = "piece_of_photo_";
    if (identity.starts_with(scrapPrefix))
        return fmt::format("MANIAC_ENDING_NOTE_{}", identity.substr(scrapPrefix.size(), 1));
    return identity == wholePhoto ? "MANIAC_ENDING_NOTE_5" : "";
}

} // namespace vantor::Items
