/*
 * Reads and writes what is stored about the hero: a single character record, the bag and the
 * journal. configurate loads the record and the bag, and has to run before the rest is used. The
 * bag is searched in the cached _inventory and fetched again when a row is added or removed, while
 * the journal is fetched for every question.
 */
#include "hotel/hero/CharacterData.h"

#include "core/db/DbManager.h"
#include "hotel/hero/Character.h"

namespace vantor {
namespace {

constexpr std::string_view inventoryTable = "character_inventory";
constexpr std::string_view journalTable = "journal";

// Gives the position of the first match in the order fetched, which for the bag is also its index
// in _inventory.
int placeOf(std::string_view identity, const std::vector<DbObject>& records)
{
    const auto found = std::ranges::find(records, identity, [](const auto& r) { return r.getDataValue("identity"); });
    return found == records.end() ? -1 : static_cast<int>(found - records.begin());
}

template <typename Value>
void insertAtFront(std::string_view table, std::string_view identity, std::string_view field, Value value)
{
    DbObject record(table);
    record.setDataValue("identity", identity);
    record.setDataValue(field, value);
    db().insert(record, false);
}

// Moves only the contents. The row stays where it is, and with it the slot's place in the bag.
void fill(DbObject& slot, const DbObject& contents)
{
    slot.setDataValue("identity", contents.getDataValue("identity"));
    slot.saveValue("count", contents.getDataValue("count"));
}

} // namespace

CharacterData& CharacterData::configurate()
{
    _charDbData = db().first("character");
    getInventory();
    return *this;
}

void CharacterData::setHealth(float value)
{
    // Only a fall is blocked; healing goes through in the basement too.
    if (value < health() && object().require<Character>().IsLockHP())
        return;
    // Capped first, then rounded: with a maximum of 100, 104.2 is stored as 100 and 33.33 as 33.3.
    _charDbData.saveValue("health", roundToTenth(std::min(value, maxHealth())));
}

void CharacterData::setFloorName(std::string_view value)
{
    // Raised before the new name is saved, so listeners still read the old floor from floorName().
    if (value != floorName())
        onChangeFloor.raise();
    _charDbData.saveValue("floor_name", value);
}

void CharacterData::addInventoryItem(std::string_view identity, int count)
{
    if (const int place = checkInventoryContainsItem(identity); place >= 0)
        _inventory[place].saveValue("count", _inventory[place].getInt("count") + count);
    else
        insertAtFront(inventoryTable, identity, "count", count);
    // Brings a new row into the cache. Without this, adding the same item again would not find it
    // and would insert a second row.
    getInventory();
}

void CharacterData::removeInventoryItem(std::string_view identity)
{
    const int place = checkInventoryContainsItem(identity);
    if (place < 0)
        return;
    DbObject& item = _inventory[place];
    if (const int count = item.getInt("count"); count > 1) {
        item.saveValue("count", count - 1);
    } else {
        // The reference item points into _inventory, which the next call replaces, so it must not
        // be used after that.
        db().remove(item);
        getInventory();
    }
    // Raised once the store and the bag agree, and not at all when there was nothing to remove.
    onRemoveItem.raise();
}

void CharacterData::swapInventoryItems(std::string_view first, std::string_view second)
{
    const int firstPlace = checkInventoryContainsItem(first);
    const int secondPlace = checkInventoryContainsItem(second);
    if (firstPlace < 0 || secondPlace < 0)
        return;
    // A copy, because the next line overwrites the first slot. A bag of 2 a and 5 b becomes 5 b
    // and 2 a.
    const DbObject moved = _inventory[firstPlace];
    fill(_inventory[firstPlace], _inventory[secondPlace]);
    fill(_inventory[secondPlace], moved);
}

int CharacterData::checkInventoryContainsItem(std::string_view identity) const
{
    return placeOf(identity, _inventory);
}

std::vector<DbObject> CharacterData::getInventory()
{
    _inventory = db().fetch(inventoryTable);
    return _inventory;
}

void CharacterData::addJournalItem(std::string_view identity)
{
    // An entry that is already there keeps its is_new as it stands, so finding it again does not
    // mark it as new.
    if (checkJournalContainsItem(identity) < 0)
        insertAtFront(journalTable, identity, "is_new", true);
}

int CharacterData::checkJournalContainsItem(std::string_view identity) const
{
    return placeOf(identity, getJournalItems());
}

std::vector<DbObject> CharacterData::getJournalItems() const
{
    return db().fetch(journalTable);
}

std::vector<DbObject> CharacterData::getRecipes() const
{
    return db().fetch("craft");
}

DbObject CharacterData::getSpecs() const
{
    return db().first("character_specs");
}

} // namespace vantor
