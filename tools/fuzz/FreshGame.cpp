#include "fuzz/FreshGame.h"

#include "core/catalogs/GameItemsDataManager.h"
#include "core/catalogs/InventoryItemsConfigsBase.h"
#include "core/catalogs/ObjectStorageDataManager.h"
#include "core/localization/LocalizationService.h"
#include "engine/graphics/SpriteLibrary.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Scenes.h"
#include "engine/skeleton/SkeletonLibrary.h"
#include "engine/text/Fonts.h"
#include "engine/text/LineCache.h"

namespace vantor {
namespace {

/// Every template and scene, so that no input reads one: reading makes components, which draw on the runtime's seed,
/// and so an input would not play as it does alone.
void readAllContent()
{
    Templates& templates = Templates::get();
    templates.keepsEverything = true;
    const Path resources = dataFolder() / "resources";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources)) {
        if (entry.path().extension() == ".xml" && readFile(entry.path()).value_or("").starts_with("<object"))
            templates.prototype(std::filesystem::relative(entry.path(), resources).replace_extension().string());
    }
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder() / "scenes")) {
        if (entry.path().extension() == ".xml")
            templates.scene(entry.path().stem().string(), readFile(entry.path()).value_or(""));
    }
}

} // namespace

FreshGame::FreshGame(std::string scene)
    : firstScene(std::move(scene))
{
}

void FreshGame::play(const std::function<void(const Path& userFolder)>& write, const std::function<void(Pilot&)>& play)
{
    if (!pilot) {
        pilot.emplace(PilotOptions{.userFolder = folder.path(), .scene = ""});
        readAllContent();
    }
    emptyFolder();
    write(folder.path());
    restart();
    if (!firstScene.empty())
        Scenes::load(firstScene);
    pilot->step();
    play(*pilot);

    // Whatever the input made is freed before it ends, so that libFuzzer does not take it for a leak. The game's end
    // waits for the saves that it is still writing, which the files must outlast.
    restart();
    emptyFolder();
    pilot->takeLog();
    pilot->takeProblems();
}

void FreshGame::restart()
{
    // Only what comes from the game itself: none of these reads the store or the preferences.
    pilot->reopen<Templates, LanguageTables, SpriteLibrary, SkeletonLibrary, Fonts, LineCache, GameItemsDataManager,
        InventoryItemsConfigsBase, ObjectStorageDataManager>();
}

void FreshGame::emptyFolder() const
{
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        std::filesystem::remove_all(entry.path());
}

} // namespace vantor
