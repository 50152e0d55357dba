/*
 * Takes the ending's number from the name of the cutscene for show and writes it into a card whose
 * button loads the main menu.
 */
#include "menus/story/UI_TweetAboutEnding.h"

#include "core/boot/SceneNames.h"
#include "core/localization/LanguageManager.h"
#include "core/saves/CutscenesManager.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/widgets/UiItem.h"

namespace vantor {

std::string endingHeader()
{
    constexpr int endingCount = 4;
    // Only the last character is read, so the name must not be empty and its number must be one
    // digit.
    const char numOfCurrentEnding = CutscenesManager::getI().cutsceneForShow.back();
    return fmt::format("{} {} {} {}", localize("ending"), numOfCurrentEnding, localize("of"), endingCount);
}

void UI_TweetAboutEnding::onStart()
{
    object().child<UiItem>("main_menu").onClick.add(this, [] { Scenes::loadInBackground(SceneNames::mainMenuLoader); });
    object().child<Label>("header").text = endingHeader();
}

} // namespace vantor
