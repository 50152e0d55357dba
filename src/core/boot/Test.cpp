#include "core/boot/Test.h"

#include "core/boot/SceneNames.h"
#include "core/localization/LanguageManager.h"
#include "core/saves/SavesManager.h"
#include "core/saves/SettingsManager.h"
#include "core/services/AnaliticsManager.h"
#include "engine/graphics/SpriteLibrary.h"
#include "engine/graphics/View.h"
#include "engine/scene/Scenes.h"
#include "engine/skeleton/SkeletonLibrary.h"
#include "platform/Device.h"

#include <array>

namespace vantor {
namespace {

constexpr int widestSmallScreen = 800;

/// What the main menu shows as it opens: its pictures' indexes are read during the boot, so that its first frame
/// does not have to.
constexpr std::array mainMenuPictures = {"ui", "screens", "flags", "menu_building"};
constexpr auto mainMenuSkeleton = "menu_building";

void checkLanguage()
{
    SavesManager::getI().checkDbVersion();
    SettingsManager& settings = SettingsManager::getI();
    if (const std::string stored = settings.lang(); stored != SettingsManager::undetectedLanguage) {
        // The main menu changes to it at once.
        LanguageManager::Instance().prepare(stored);
        return;
    }
    const std::string code = LanguageManager::codeForDeviceLanguage(device::language());
    LanguageManager::Instance().ChangeLanguage(code);
    settings.setLang(code);
    logInfo("SettingsManager.getI.lang: {}", code);
}

void prepareMainMenu()
{
    for (const auto* collection : mainMenuPictures)
        SpriteLibrary::get().prepare(collection);
    SkeletonLibrary::get().load(mainMenuSkeleton);
}

} // namespace

void Test::onCreated()
{
    SpriteLibrary::get().setResolutionSet(View::get().screen().width > widestSmallScreen ? "desktop" : "1x");
    SpriteLibrary::get().readAllAhead();
    SkeletonLibrary::get().readAllAhead();
    AnaliticsManager::Initialize();
}

void Test::onStart()
{
    startRoutine(boot());
}

Routine Test::boot()
{
    device::keepScreenAwake();
    // The first frame makes the sound bank, and shows the first picture the sooner for doing nothing more.
    co_await nextFrame();
    // The first use of the store reads the save.
    SavesManager::getI().checkDbVersion();
    co_await nextFrame();
    // The first use of the texts reads the default language's table.
    LanguageManager::Instance();
    co_await nextFrame();
    checkLanguage();
    co_await nextFrame();
    prepareMainMenu();
    Scenes::loadInBackground(SceneNames::mainMenuLoader);
}

} // namespace vantor
