/*
 * Keeps the state of the cutscenes in the "cutscenes" records of the database: which one is
 * current and how far each is unlocked.
 */
#include "core/saves/CutscenesManager.h"

#include "core/db/DbManager.h"
#include "engine/Runtime.h"

namespace vantor {

CutscenesManager& CutscenesManager::getI()
{
    return service<CutscenesManager>();
}

void CutscenesManager::setCurrentCutscene(std::string_view name)
{
    // Every record is written, so that setting the new mark also removes the old one; a name that
    // matches no record leaves no cutscene current.
    for (DbObject& cutscene : db().fetch("cutscenes"))
        cutscene.saveValue("is_current", cutscene.getDataValue("name") == name);
}

std::string CutscenesManager::getCurrentCutscene() const
{
    return db().require("cutscenes", "is_current", boolText(true)).getDataValue("name");
}

void CutscenesManager::unlockCutscene(std::string_view name)
{
    constexpr std::string_view fourthEndingSeen = "Truely";
    const bool isFourthEnding = name == "end_4";
    for (DbObject& cutscene : db().fetch("cutscenes", "name", isFourthEnding ? "end_3" : name)) {
        // The stronger mark stays: once "end_4" has been unlocked, unlocking "end_3" again does
        // not put a plain true over "Truely".
        if (isFourthEnding)
            cutscene.saveValue("is_unlocked", fourthEndingSeen);
        else if (cutscene.getDataValue("is_unlocked") != fourthEndingSeen)
            cutscene.saveValue("is_unlocked", true);
    }
}

} // namespace vantor
