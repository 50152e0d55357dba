#include "menus/story/UI_TweetAboutEnding.h"

#include "core/boot/SceneNames.h"
#include "core/localization/LanguageManager.h"
#include "core/saves/CutscenesManager.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/widgets/UiItem.h"

namespace vantor {

void UI_TweetAboutEnding::onStart()
{
    constexpr int endingCount = 4;

    object().child<UiItem>("main_menu").onClick.add(this, [] { Scenes::loadInBackground(SceneNames::mainMenuLoader); });
    const char numOfCurrentEnding = CutscenesManager::getI().cutsceneForShow.back();
    object().child<Label>("header").text
        = fmt::format("{} {} {} {}", localize("ending"), numOfCurrentEnding, localize("of"), endingCount);
}

} // namespace vantor
