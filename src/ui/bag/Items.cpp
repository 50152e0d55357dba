/*
 * Turns catalog entries and weapon figures into localized text, and pairs photographs with their
 * notes. The functions keep no state and build on one another: damageRange gives the bare figures,
 * which damageLine puts after a label and blowLine puts into the blank of a localized sentence.
 */
#include "ui/bag/Items.h"

#include "core/localization/Blanks.h"
#include "core/localization/LanguageManager.h"
#include "hotel/fight/FightRules.h"

namespace vantor::Items {
namespace {

struct Photo {
    std::string_view identity;
    std::string_view note;
};

// Searched in both directions, with the first match taken, so an identity or a note listed twice
// would hide the later entry.
constexpr std::array photos{
    Photo{"piece_of_photo_1", "MANIAC_ENDING_NOTE_1"},
    Photo{"piece_of_photo_2", "MANIAC_ENDING_NOTE_2"},
    Photo{"piece_of_photo_3", "MANIAC_ENDING_NOTE_3"},
    Photo{"piece_of_photo_4", "MANIAC_ENDING_NOTE_4"},
    Photo{wholePhoto, "MANIAC_ENDING_NOTE_5"},
};

} // namespace

ItemConfig configOf(std::string_view identity)
{
    return InventoryItemsConfigsBase::getI().getConfigForItem(identity);
}

std::string nameOf(const ItemConfig& item)
{
    // The prefix is part of the key: a display_name of "Knife" is looked up as "InventoryItemName:
    // Knife".
    return localize("InventoryItemName: " + item.getDataValue("display_name"));
}

std::string damageRange(float lowest, float highest)
{
    return fmt::format("{} - {}", floatText(lowest), floatText(highest));
}

std::string damageLine(float lowest, float highest)
{
    return fmt::format("{}: {}", localize("Damage"), damageRange(lowest, highest));
}

std::string blowLine(std::string_view weapon)
{
    const FightRules::DamageRange blow = FightRules::blowRange(weapon);
    std::string line = localize("blow_in_hands");
    fillBlank(line, damageRange(blow.lowest, blow.highest));
    return line;
}

std::string photoNoteOf(std::string_view identity)
{
    const auto photo = std::ranges::find(photos, identity, &Photo::identity);
    return std::string(photo != photos.end() ? photo->note : "");
}

std::string_view photoOfNote(std::string_view note)
{
    const auto photo = std::ranges::find(photos, note, &Photo::note);
    // The view points into constant text, so it outlives the note passed in.
    return photo != photos.end() ? photo->identity : "";
}

} // namespace vantor::Items
