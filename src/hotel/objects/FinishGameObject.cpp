/*
 * A click runs the base action, unlocks an achievement and passes the story's current cutscene to
 * endRun.
 */
#include "hotel/objects/FinishGameObject.h"

#include "core/db/DbManager.h"
#include "core/saves/CutscenesManager.h"
#include "core/services/AchievementsManager.h"
#include "hotel/objects/Ending.h"

namespace vantor {

void FinishGameObject::action()
{
    BaseInteractiveComponent::action();
    unlockAchievement(Achievement::FrontDoorLeft);

    constexpr std::string_view hard = "3";
    // Written ahead of endRun, so that the flag is already set when the ending saves the store.
    if (DbObject settings = db().first("settings"); settings.getDataValue("difficulty") == hard)
        settings.saveValue("is_hc_available", true);
    endRun(CutscenesManager::getI().getCurrentCutscene());
}

} // namespace vantor
