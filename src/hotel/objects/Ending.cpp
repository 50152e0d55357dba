/*
 * Closes a run in a fixed order. The achievements are judged from the store while it still holds
 * the finished run, then the store is saved, the new perks are fetched and the cutscene is chosen.
 * The scene change comes last, and the new game begins only when the helper object in the old
 * scene is destroyed.
 */
#include "hotel/objects/Ending.h"

#include "core/boot/SceneNames.h"
#include "core/db/DbManager.h"
#include "core/saves/CutscenesManager.h"
#include "core/saves/SavesManager.h"
#include "core/services/AchievementsManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "hotel/progression/PerksManager.h"

namespace vantor {

namespace {

/// Waits for the scene to end, later in this frame: until then its objects may still write to the store.
class FreshGameAtSceneEnd final : public Component {
    void onDestroyed() override { SavesManager::getI().beginNewGame(); }
};

} // namespace

void endRun(const std::string& cutscene)
{
    constexpr std::string_view hardcore = "4";
    if (db().first("settings").getDataValue("difficulty") == hardcore)
        unlockAchievement(Achievement::HardcoreFinished);
    if (db().require("achievement_vars", "name", "vegan_flag").getBool("value"))
        unlockAchievement(Achievement::FinishedWithoutAnimalFood);
    db().save(SaveMoment::ending);
    PerksManager::getI().getNewPerks();

    auto& cutscenes = CutscenesManager::getI();
    cutscenes.cutsceneForShow = cutscene;
    cutscenes.isEnd = true;
    cutscenes.isShowcaseMode = false;

    // The helper has to be in place before the load, because its destruction is what starts the
    // new game.
    Scenes::create("Ending").add<FreshGameAtSceneEnd>();
    Scenes::load(SceneNames::cutscenesLoader);
}

} // namespace vantor
