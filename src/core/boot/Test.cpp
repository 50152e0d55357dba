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

namespace vantor {
namespace {

constexpr int widestSmallScreen = 800;

void checkLanguage()
{
    SettingsManager& settings = SettingsManager::getI();
    if (settings.lang() != SettingsManager::undetectedLanguage)
        return;
    const std::string code = LanguageManager::codeForDeviceLanguage(device::language());
    LanguageManager::Instance().ChangeLanguage(code);
    settings.setLang(code);
    logInfo("SettingsManager.getI.lang: {}", code);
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
    device::keepScreenAwake();
    SavesManager::getI().checkDbVersion();
    checkLanguage();
    Scenes::loadInBackground(SceneNames::mainMenuLoader);
}

} // namespace vantor
