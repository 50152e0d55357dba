#include "menus/story/CutscenesShowcase.h"

#include "core/boot/SceneNames.h"
#include "core/db/DbManager.h"
#include "core/localization/LanguageManager.h"
#include "core/saves/CutscenesManager.h"
#include "core/saves/SavesManager.h"
#include "core/services/AchievementsManager.h"
#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/audio/EventSounds.h"
#include "engine/graphics/TallPlace.h"
#include "engine/graphics/View.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "hotel/building/Places.h"
#include "hotel/generation/RandomDataGenerator.h"
#include "hotel/objects/DoctorWearContainer.h"
#include "ui/common/UI_PreloadOverlay.h"

namespace vantor {
namespace {

constexpr std::string_view opening = "start_1";
/// The same on every screen and in every language.
constexpr std::string_view lastEnding = "end_4";
constexpr float phoneAspect = 1.5f;

/// Each cutscene's layout for the window's shape: its strip runs down the page in a window tall enough for that,
/// and frames a wider screen's page with the hotel's crest up to 3:2.
std::string layoutFor(const std::string& cutscene)
{
    if (TallPlace::isUpright())
        return cutscene + "_upright";
    const bool isPlain = cutscene == lastEnding;
    return View::get().aspect() > phoneAspect && !isPlain ? cutscene + "_phone" : cutscene;
}

std::string_view getrealNameBySystemName(std::string_view language)
{
    static const std::map<std::string_view, std::string_view> skins{{"ru", "RU"}, {"en", "ENG"}, {"pt-BR", "BRA"},
        {"zh-CHS", "CHI"}, {"fr", "FRA"}, {"de", "GER"}, {"it", "ITA"}, {"ja", "JAP"}, {"ko", "KOR"}, {"pl", "POL"},
        {"es", "SPA"}, {"tr", "TUR"}};
    const auto found = skins.find(language);
    return found == skins.end() ? "" : found->second;
}

void reward(std::string_view ending)
{
    if (ending == "end_2")
        unlockAchievement(Achievement::MechanicEnding);
    if (ending == "end_3")
        unlockAchievement(Achievement::SleeperEnding);
    CutscenesManager::getI().unlockCutscene(ending);
}

} // namespace

void CutscenesShowcase::onStart()
{
    const auto& cutscenes = CutscenesManager::getI();
    if (!cutscenes.isShowcaseMode && cutscenes.cutsceneForShow != opening)
        reward(cutscenes.cutsceneForShow);
    play(cutscenes.cutsceneForShow);
    callAfter(1, [this] { isCanSkip = true; });
}

void CutscenesShowcase::play(const std::string& cutscene)
{
    const bool isPlain = cutscene == lastEnding;
    anim = object().child<SkeletonAnimation>(layoutFor(cutscene));
    for (GameObject* other : object().children()) {
        if (other != &anim->object())
            other->destroy();
    }

    const std::string& language = LanguageManager::Instance().language();
    if (!isPlain)
        anim->setSkin(getrealNameBySystemName(language));
    anim->object().setActive(true);
    anim->play("animation", false);
    anim->state.onEnd.add(this, &CutscenesShowcase::onCutsceneEnded);
    object().require<EventSounds>().send(language == "ru" && !isPlain ? cutscene + "_ru" : cutscene);
}

void CutscenesShowcase::update()
{
    if (!isCanSkip || hasEnded || !Input::get().wasAnyPressed())
        return;
    anim->object().destroy();
    object().require<EventSounds>().send("stop");
    onCutsceneEnded();
}

// The pictures wait with their sound, or the two would drift apart.
void CutscenesShowcase::onApplicationFocus(bool hasFocus)
{
    Audio::get().setPaused(!hasFocus && !hasEnded);
    if (anim)
        anim->timeScale = hasFocus ? 1 : 0;
}

void CutscenesShowcase::onCutsceneEnded()
{
    // A skip on the last frame is followed by the animation's own end.
    if (std::exchange(hasEnded, true))
        return;
    Audio::get().setPaused(false);
    const auto& cutscenes = CutscenesManager::getI();
    if (!cutscenes.isShowcaseMode && !cutscenes.isEnd) {
        UI_PreloadOverlay::add(UI_PreloadOverlayTypes::LOADING)
            .onShowed_evnt.add(this, &CutscenesShowcase::overlayShowed);
        return;
    }
    if (!cutscenes.isShowcaseMode)
        db().save(SaveMoment::endingWatched);
    Scenes::loadInBackground(SceneNames::mainMenuLoader);
}

void CutscenesShowcase::overlayShowed(UI_PreloadOverlay& overlay)
{
    loadingText = overlay.loadingText;
    onFloorGenerated(1);
    // While the tower is generated.
    Scenes::prepare(SceneNames::house);

    auto& generator = RandomDataGenerator::instance();
    generator.onFailed_evnt.add(this, &CutscenesShowcase::generationFailed);
    generator.generateData(topFloorNumber);
    generator.onFloorGenerated_evnt.add(this, &CutscenesShowcase::onFloorGenerated);
    generator.onAllGenerated_evnt.add(this, &CutscenesShowcase::loadGameplayScene);
}

void CutscenesShowcase::onFloorGenerated(int progress)
{
    loadingText->text = fmt::format("{}: {}%", localize("Random generation"), progress);
}

// The way back comes first, so that nothing which fails after it can keep the player here.
void CutscenesShowcase::generationFailed()
{
    Scenes::loadInBackground(SceneNames::mainMenuLoader);
    SavesManager::getI().giveUpNewGame();
}

void CutscenesShowcase::loadGameplayScene()
{
    // The stored run keeps its hero's clothes until the new one replaces it.
    preferences().setString(doctorWearPreference, "False");
    SavesManager::getI().newTowerIsWhole();
    loadingText->text = localize("Loading") + "...";
    Scenes::loadInBackground(SceneNames::houseLoader);
}

} // namespace vantor
