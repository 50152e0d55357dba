#include "core/boot/Test.h"

#include "core/boot/SceneNames.h"
#include "core/db/DbManager.h"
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
/// The pictures of its buttons and flags, which its opening does not show, are read too.
constexpr std::array mainMenuPages = {"ui", "flags"};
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
    AnaliticsManager::Initialize();
}

void Test::onStart()
{
    startRoutine(boot());
}

Routine Test::boot()
{
    device::keepScreenAwake();
    // The save is read on a thread beside the boot's frames, and taken in by the first use of the store, in the last.
    DbManager::openAhead();
    // The first frame makes the sound bank and shows the main menu as it opens, whose pictures it reads, and does
    // nothing more, so that the first picture comes the sooner.
    co_await nextFrame();
    // Their indexes are small, and read here before the others, which would come first in turn.
    for (const auto* collection : mainMenuPages)
        SpriteLibrary::get().readPagesAhead(collection);
    // Only now, so that the first picture waits neither for the reading of what it does not show, done in turn, nor
    // for the processor time that it takes from the decoding of its pictures.
    SpriteLibrary::get().readAllAhead();
    SkeletonLibrary::get().readAllAhead();
    // Read while the boot goes on, the main menu follows its loader in the frame that the loader starts.
    Scenes::prepare(SceneNames::mainMenu);
    co_await nextFrame();
    // The first use of the texts reads the default language's table.
    LanguageManager::Instance();
    co_await nextFrame();
    // On the first start the check reads no texts, and for a stored language it reads that language's: either way
    // there is room in the frame for the main menu's pictures, and for taking in the store.
    checkLanguage();
    prepareMainMenu();
    Scenes::loadInBackground(SceneNames::mainMenuLoader);
}

} // namespace vantor
