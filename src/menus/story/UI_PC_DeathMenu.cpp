#include "menus/story/UI_PC_DeathMenu.h"

#include "core/boot/SceneNames.h"
#include "core/db/DbManager.h"
#include "core/localization/LanguageManager.h"
#include "core/saves/SavesManager.h"
#include "core/services/AchievementsManager.h"
#include "core/services/AnaliticsManager.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/View.h"
#include "engine/scene/Scenes.h"
#include "hotel/building/Places.h"
#include "hotel/progression/PerksManager.h"

namespace vantor {
namespace {

void countDeath(int floor)
{
    constexpr int highestFloorNearTheEnd = 9;
    constexpr std::pair<int, Achievement> achievementsByDeaths[]
        = {{1, Achievement::FirstDeath}, {20, Achievement::TwentyDeaths}, {100, Achievement::HundredDeaths}};

    AnaliticsManager::TrackPlayerDeath(floor);
    if (floor <= highestFloorNearTheEnd)
        unlockAchievement(Achievement::DeathNearTheEnd);
    const int deaths = AchievementsManager::getI().countUp("death_count");
    for (const auto& [needed, achievement] : achievementsByDeaths) {
        if (deaths >= needed)
            unlockAchievement(achievement);
    }
}

/// How far the advice and the button stand below the perks' row; without perks they move up by it.
constexpr float perksRowHeight = 104;

} // namespace

void UI_PC_DeathMenu::describe(Fields& fields)
{
    fields("toMainMenuButton", toMainMenuButton);
    fields("floor", floor);
    fields("perk", perk);
    fields("newPerksText", newPerksText);
    fields("perksContainer", perksContainer);
    fields("perkSize", perkSize);
}

void UI_PC_DeathMenu::onStart()
{
    toMainMenuButton->onClick.add(this, [] { Scenes::loadInBackground(SceneNames::mainMenuLoader); });
    showNewPerks();

    const int lastFloor = floorNumberOf(db().first("character").getDataValue("floor_name"));
    floor->text = std::to_string(lastFloor);
    countDeath(lastFloor);
    SavesManager::getI().beginNewGame();
}

void UI_PC_DeathMenu::showNewPerks()
{
    int width = 0;
    for (const DbObject& record : PerksManager::getI().getNewPerks()) {
        GameObject& icon = perk->copy(perk->parent(), record.getDataValue("name"));
        icon.localPosition.x += static_cast<float>(std::exchange(width, width + perkSize));
        icon.require<Sprite>().setSprite(icon.name());
        icon.child<Label>("name").text = localize("perk_name: " + icon.name());
        explainOnHover(icon.require<UiItem>(), icon.name());
    }
    perk->destroy();
    if (width == 0) {
        newPerksText->destroy();
        closeUpWithoutPerks();
        return;
    }

    // A first run to the bottom unlocks more perks than the screen is wide.
    const float scale = std::min(1.f, View::stage.x / static_cast<float>(width + perkSize));
    perksContainer->localScale = {scale, scale};
    perksContainer->localPosition.x += static_cast<float>(perkSize - width) / 2 * scale;
}

/// A perk's icon says what the perk does, for as long as the pointer rests on it, where the advice stood.
void UI_PC_DeathMenu::explainOnHover(UiItem& icon, const std::string& perkName)
{
    Label& advice = object().child<Label>("advice");
    icon.onHoverOver.add(this, [this, &advice, perkName] {
        if (adviceText.empty())
            adviceText = advice.text;
        advice.text = localize("perk_desc: " + perkName);
    });
    icon.onHoverOut.add(this, [this, &advice] {
        if (!adviceText.empty())
            advice.text = std::exchange(adviceText, {});
    });
}

/// Keeps the screen's parts together, and together in the middle of the screen.
void UI_PC_DeathMenu::closeUpWithoutPerks()
{
    for (const char* below : {"advice", "main_menu"})
        object().child(below).localPosition.y += perksRowHeight;
    object().localPosition.y -= perksRowHeight / 2;
}

} // namespace vantor
