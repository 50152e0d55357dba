/*
 * Checks the names held in a save against the game's catalogs and tables. List records that fail,
 * such as inventory items, are removed. The hero's record and the settings stay, and only the
 * failing field gets a fallback. Each repair pairs a table and field with a predicate that decides
 * which names are known.
 */
#include "hotel/building/StoredRun.h"

#include "core/catalogs/GameItemsDataManager.h"
#include "core/catalogs/ObjectStorageDataManager.h"
#include "core/db/DbManager.h"
#include "engine/graphics/SpriteLibrary.h"
#include "hotel/building/Basement.h"
#include "hotel/building/Places.h"
#include "hotel/hero/CharacterData.h"

namespace vantor {
namespace {

void report(std::string_view what, std::string_view name)
{
    logWarning("The save names an unknown {}, \"{}\"; going on without it", what, name);
}

void dropUnknown(
    std::string_view table, std::string_view field, std::string_view what, bool (*isKnown)(const std::string&))
{
    for (DbObject& record : db().fetch(table)) {
        if (const std::string name = record.getDataValue(field); !isKnown(name)) {
            report(what, name);
            db().remove(record);
        }
    }
}

// Looks only at the table's first record, so it suits tables that hold one record per run.
void replaceUnknown(std::string_view table, std::string_view field, std::string_view what,
    bool (*isKnown)(const std::string&), std::string_view replacement)
{
    DbObject record = db().first(table);
    if (const std::string name = record.getDataValue(field); !isKnown(name)) {
        report(what, name);
        record.saveValue(field, replacement);
    }
}

bool isItem(const std::string& name)
{
    return GameItemsDataManager::getI().getDataForItemWithName(name) != nullptr;
}

bool isWeapon(const std::string& name)
{
    return db().getDataFromTable("weapons", "name", name).has_value();
}

bool isWeaponOrNone(const std::string& name)
{
    // An empty slot is valid, so it passes without a warning.
    return name.empty() || isWeapon(name);
}

bool isPerkOrNone(const std::string& name)
{
    return name.empty() || db().getDataFromTable("perks", "name", name);
}

/// Plain decor has a picture and no record.
bool isRoomObject(const std::string& name)
{
    // Either source is enough: a picture alone makes the name known.
    return ObjectStorageDataManager::getI().getDataForItemWithName(name) || SpriteLibrary::get().find("objects", name);
}

/// One that the house raises, as the scene names it: "floor_07" and "floor_100" are not.
bool isFloorOfTheHouse(const std::string& name)
{
    const std::optional<int> number = findFloorNumber(name);
    // Turning the number back into a name rejects a spelling that parses but differs from the one
    // the game builds.
    if (!number || floorNameOf(*number) != name)
        return false;
    // The tower is raised as far as its records go.
    const bool isOfTheTower = *number == homeFloorNumber
        || (*number >= groundFloorNumber && *number <= topFloorNumber && db().getDataFromTable("floors", "name", name));
    // A basement floor counts only while the basement is open, so the same name can be known in
    // one run and unknown in another.
    return isOfTheTower || (isBasementFloor(*number) && isBasementOpen());
}

/// Before the tower is raised: the basement and the hero's place are found by his floor.
void sendHomeFromAnUnknownFloor()
{
    DbObject character = db().first("character");
    const std::string floor = character.getDataValue("floor_name");
    if (isFloorOfTheHouse(floor))
        return;
    logWarning("The save names an unknown floor, \"{}\"; going home", floor);
    // The stored room belonged to the lost floor, so it is emptied along with the move home.
    character.setDataValue("floor_name", homeName);
    character.saveValue("room_name", "");
}

} // namespace

void repairStoredRun()
{
    sendHomeFromAnUnknownFloor();
    dropUnknown("character_inventory", "identity", "item", isItem);
    dropUnknown("journal", "identity", "note", isItem);
    dropUnknown("craft", "result_identity", "recipe", isItem);
    dropUnknown("room_objects", "name", "object", isRoomObject);
    // An empty name gets no exemption here, unlike in the item slots below: the current weapon
    // falls back to bare hands.
    replaceUnknown("character", "current_weapon", "weapon", isWeapon, bareHands);
    for (const std::string_view slot : {"fighting_item_1", "fighting_item_2"})
        replaceUnknown("character", slot, "weapon", isWeaponOrNone, "");
    for (const std::string_view kind : {"active_perk", "passive_perk"})
        replaceUnknown("settings", kind, "perk", isPerkOrNone, "");
}

} // namespace vantor
