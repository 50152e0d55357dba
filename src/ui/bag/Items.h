#pragma once

#include "core/catalogs/InventoryItemsConfigsBase.h"

/// What the bag's pages say about items.
namespace vantor::Items {

constexpr std::string_view wholePhoto = "maniac_photo";

ItemConfig configOf(std::string_view identity);
/// In the player's language.
std::string nameOf(const ItemConfig& item);
/// Such as "4 - 7.5".
std::string damageRange(float lowest, float highest);
/// Such as "Damage: 4 - 7.5".
std::string damageLine(float lowest, float highest);
/// What the weapon's blow does in this hero's hands, as the fight draws it: such as "In your hands: 4 - 6".
std::string blowLine(std::string_view weapon);
/// The note that goes with the photograph or with a scrap of it; "" for any other item.
std::string photoNoteOf(std::string_view identity);
/// The other way round.
std::string_view photoOfNote(std::string_view note);

} // namespace vantor::Items
