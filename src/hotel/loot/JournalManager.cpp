/*
 * Draws a story note at random from the catalog's storyline items, after dropping those whose
 * identity already has a journal record.
 */
#include "hotel/loot/JournalManager.h"

#include "core/catalogs/GameItemsDataManager.h"
#include "core/db/DbManager.h"
#include "engine/Runtime.h"

namespace vantor {

JournalManager& JournalManager::getI()
{
    return service<JournalManager>();
}

std::string JournalManager::getNextJournalItem()
{
    auto notes = GameItemsDataManager::getI().getListOfDataWithParam("type", "storyline");
    // The journal is read afresh at each call, so a note returned but not recorded yet can come
    // again.
    std::erase_if(notes, [](const DbObject& note) {
        return db().getDataFromTable("journal", "identity", note.getDataValue("identity")).has_value();
    });
    return notes.empty() ? "" : rnd.pick(notes).getDataValue("identity");
}

} // namespace vantor
