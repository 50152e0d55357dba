/*
 * Runs the main menu, from checking the saves to leaving for the opening cutscene or the stored
 * tower. A new game passes through a chain of windows, each raising an event that shows the next:
 * the question about the stored run if there is one, then the difficulty, then the perks, and then
 * newGame(). Windows are switched by showWindow(), which closes the others as it opens one. Both a
 * new and a continued game wait for the preload overlay to turn black before the next scene is
 * loaded.
 */
#include "menus/main/UI_PC_MainMenu.h"

#include "core/boot/SceneNames.h"
#include "core/catalogs/EnemiesManager.h"
#include "core/db/DbManager.h"
#include "core/localization/LanguageManager.h"
#include "core/saves/CutscenesManager.h"
#include "core/saves/SavesManager.h"
#include "core/saves/SettingsManager.h"
#include "core/services/AchievementsManager.h"
#include "core/services/AnaliticsManager.h"
#include "engine/scene/Scenes.h"
#include "hotel/generation/RandomDataGenerator.h"
#include "hotel/progression/PerksManager.h"
#include "menus/main/UI_PC_DifficultyLevelMenu.h"
#include "menus/main/UI_PC_ModsMenu.h"
#include "menus/main/UI_PC_SureMenu.h"
#include "menus/settings/UI_PC_CutscenesMenu.h"
#include "menus/settings/UI_PC_PrefsMenu.h"
#include "menus/story/UI_TweetAboutEnding.h"
#include "ui/common/CustomURLButton.h"
#include "ui/common/UI_PreloadOverlay.h"

namespace vantor {
namespace {

constexpr std::string_view noWindow;
constexpr std::string_view achievementsWindow = "achievements_menu";
constexpr std::string_view endingWindow = "ending_card";
constexpr std::string_view difficultyWindow = "hard_level_menu";
constexpr std::string_view galleryWindow = "cutscenes_menu";
constexpr std::string_view perksWindow = "mods";
constexpr std::string_view settingsWindow = "prefs_menu";
constexpr std::string_view sureWindow = "sure_menu";

// Joins the perks with "+" if both are chosen: "a" and "b" give "a+b", "a" alone gives "a", and
// none gives an empty string.
std::string buildAnalyticsMode()
{
    const std::string passive = SettingsManager::getI().passivePerk();
    const std::string active = SettingsManager::getI().activePerk();
    return passive + (passive.empty() || active.empty() ? "" : "+") + active;
}

} // namespace

void UI_PC_MainMenu::onCreated()
{
    AchievementsManager::getI().authenticate();
    SavesManager::getI().checkDbVersion();
    // Added before the stored language is applied, so that this change can reach the buttons too.
    // The direct call further down covers a start on which no language is stored.
    LanguageManager::Instance().OnChangeLanguage.add(this, &UI_PC_MainMenu::syncCommunityButtons);
    if (const std::string language = SettingsManager::getI().lang(); language != SettingsManager::undetectedLanguage)
        LanguageManager::Instance().ChangeLanguage(language);
    SavesManager::getI().tellOfSavesAtStart();
    syncCommunityButtons();
    PerksManager::getI().dontAddNewPerks();
    AchievementsManager::getI().checkIfUserHasAchievementsInDB();
}

void UI_PC_MainMenu::onStart()
{
    EnemiesManager::getI().currentGameplaySpeed = 1;
    db().save(SaveMoment::mainMenu);
    // Kept for as long as this menu lives: it shows or hides "continue", and decides whether a new
    // game first asks the player if he is sure.
    isCanContinue = RandomDataGenerator::isTowerStored();
    object().child("buttons/continue").setActive(isCanContinue);
    hookButtons();
    hookWindows();
    showEndingCard();
}

void UI_PC_MainMenu::hookButtons()
{
    // The return type must stay a reference. Without it the lambda would return the event by
    // value, and not the button's own event that the handlers have to be added to.
    const auto clicks = [this](std::string_view button) -> auto&
    {
        return object().child("buttons").child<UiItem>(button).onClick;
    };
    clicks("continue").add(this, &UI_PC_MainMenu::onContinueButtonClicked);
    clicks("new_game").add(this, &UI_PC_MainMenu::onNewGameButtonClicked);
    clicks("settings").add(this, [this] { showWindow(settingsWindow); });
    clicks("cutscenes").add(this, [this] { showWindow(galleryWindow); });
    clicks("achievements").add(this, [] { AchievementsManager::getI().showDefaultManager(); });
    clicks("credits").add(this, [] { Scenes::load("Credits"); });
}

void UI_PC_MainMenu::hookWindows()
{
    // Makes a handler that opens the given window. The handler keeps only a view of the name,
    // which is sound because the names passed below are constants that live as long as the
    // program.
    const auto showing = [this](std::string_view name) { return [this, name] { showWindow(name); }; };

    window<UI_PC_SureMenu>(sureWindow).onYes_evnt.add(this, showing(difficultyWindow));
    window<UI_PC_SureMenu>(sureWindow).onNo_evnt.add(this, showing(noWindow));
    window<UI_PC_DifficultyLevelMenu>(difficultyWindow).onYes_evnt.add(this, showing(perksWindow));
    window<UI_PC_DifficultyLevelMenu>(difficultyWindow).onNo_evnt.add(this, showing(noWindow));
    window<UI_PC_ModsMenu>(perksWindow).onYes_evnt.add(this, &UI_PC_MainMenu::newGame);
    // Backing out of the perks goes one step back to the difficulty, while backing out of the
    // difficulty closes everything.
    window<UI_PC_ModsMenu>(perksWindow).onNo_evnt.add(this, showing(difficultyWindow));
    window<UI_PC_PrefsMenu>(settingsWindow).onClose_evnt.add(this, showing(noWindow));
    window<UI_PC_CutscenesMenu>(galleryWindow).onBack_evnt.add(this, showing(noWindow));
    AchievementsManager::getI().onShowScreen.add(this, showing(achievementsWindow));
    window<UiItem>(fmt::format("{}/close", achievementsWindow)).onClick.add(this, showing(noWindow));
    window<UiItem>(fmt::format("{}/ok", endingWindow)).onClick.add(this, showing(noWindow));
}

/// Back from an ending, the player is told which of the four it was, once.
void UI_PC_MainMenu::showEndingCard()
{
    auto& cutscenes = CutscenesManager::getI();
    // A cutscene played from the gallery sets isShowcaseMode and so brings no card, and the
    // opening, "start_1", fails the test of the prefix.
    if (!cutscenes.isEnd || cutscenes.isShowcaseMode || !cutscenes.cutsceneForShow.starts_with("end_"))
        return;
    // The flag is in the shared manager and outlives this scene, so without clearing it the card
    // would come up again on the next return to the menu.
    cutscenes.isEnd = false;
    window<Label>(fmt::format("{}/title", endingWindow)).text = endingHeader();
    window<Label>(fmt::format("{}/name", endingWindow)).text = localize("cutscene_name: " + cutscenes.cutsceneForShow);
    showWindow(endingWindow);
}

void UI_PC_MainMenu::syncCommunityButtons()
{
    const bool isRussian = LanguageManager::Instance().language() == "ru";
    for (const auto& [name, isForLanguage] : {std::pair{"telegram", isRussian}, {"discord", !isRussian}}) {
        // A layout may lack either button. One that is there but has no address stays hidden even
        // in its own language.
        if (GameObject* button = object().child("corner").find(name))
            button->setActive(isForLanguage && !button->require<CustomURLButton>().customUrl.empty());
    }
}

// One pass over the children both opens the named window and closes the rest. The empty name
// matches no window, turns off "submenu" itself, and brings back the flag and the corner.
void UI_PC_MainMenu::showWindow(std::string_view name)
{
    GameObject& submenu = object().child("submenu");
    for (GameObject* child : submenu.children())
        child->setActive(child->name() == name);
    submenu.setActive(!name.empty());
    // The flag and the corner's buttons would stand on the edge of the wider windows.
    for (const char* aside : {"language", "corner"})
        object().child(aside).setActive(name.empty());
}

void UI_PC_MainMenu::onNewGameButtonClicked()
{
    // The "yes" of the question leads to the difficulty as well, so the two paths meet there.
    showWindow(isCanContinue ? sureWindow : difficultyWindow);
}

// From here on the overlay takes every click, so only one game can be on its way.
void UI_PC_MainMenu::newGame()
{
    // Comes before the check of the rules, so if they are not ready the player is back at the
    // buttons with nothing started.
    showWindow(noWindow);
    if (!RandomDataGenerator::areRulesReady())
        return;
    // The perks can be read from the settings by now, because UI_PC_ModsMenu stores them before it
    // raises onYes_evnt.
    AnaliticsManager::TrackNewGameStarted(buildAnalyticsMode());
    object().child("buttons").setActive(false);

    // The difficulty window is hidden at this point but still holds the choice made in it.
    SavesManager::getI().difficultyLevelChanged(
        window<UI_PC_DifficultyLevelMenu>(difficultyWindow).selectedDifficultyLevel);
    SavesManager::getI().beginNewGameUnwritten();
    UI_PreloadOverlay::add(UI_PreloadOverlayTypes::LOADING).onBlackShowed_evnt.add(this, &UI_PC_MainMenu::openingIsDue);
}

// Sets up what CutscenesShowcase reads when it starts. It plays cutsceneForShow, here "start_1",
// for which it gives no reward; "end_1" is set apart from that, as the current cutscene. With both
// flags false, the end of the opening leads on to generating the tower; if either were true, it
// would lead back to this menu.
void UI_PC_MainMenu::openingIsDue()
{
    auto& cutscenes = CutscenesManager::getI();
    cutscenes.setCurrentCutscene("end_1");
    cutscenes.cutsceneForShow = "start_1";
    cutscenes.isShowcaseMode = false;
    cutscenes.isEnd = false;
    Scenes::loadInBackground(SceneNames::cutscenesLoader);
}

void UI_PC_MainMenu::onContinueButtonClicked()
{
    // While the screen fades.
    Scenes::prepare(SceneNames::house);
    UI_PreloadOverlay::add(UI_PreloadOverlayTypes::LOADING)
        .onBlackShowed_evnt.add(this, &UI_PC_MainMenu::loadGameplayScene);
}

// The overlay passes itself in, so the text can be set on the very one that covers the screen.
void UI_PC_MainMenu::loadGameplayScene(UI_PreloadOverlay& overlay)
{
    overlay.loadingText->text = localize("Loading") + "...";
    Scenes::loadInBackground(SceneNames::houseLoader);
}

} // namespace vantor
