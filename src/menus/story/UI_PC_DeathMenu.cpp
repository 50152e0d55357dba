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

/// How far the advice and the button stand below the perks' row; without perks they move up by it, and a second row
/// moves them down by as much.
constexpr float perksRowHeight = 104;
constexpr const char* belowThePerks[] = {"advice", "main_menu"};

/// The line that the advice gains in a tall window, where it wraps within the lit middle of the picture.
constexpr float adviceLine = 28;
constexpr float adviceShareOfPicture = 0.85f;

/// What a tall window keeps free of the screen, above and below it together, for the notices along its top.
constexpr float noticesBand = 240;

/// How large the screen may grow in a tall window.
constexpr float mostGrowth = 1.9f;

/// How much larger than the picture the title and all under it may grow in a tall window whose width the picture
/// already spans, and the height about which they grow: the title's top, under the picture.
constexpr float mostGrowthUnderThePicture = 1.4f;
constexpr float titleTop = 26;
constexpr float buttonFoot = 28; // Below the button's place.
constexpr float widestTitleAndButton = 400; // With room beside them; the advice wraps onto more lines instead.
constexpr const char* partsUnderThePicture[]
    = {"title", "floor_caption", "floor", "new_perks", "perks", "advice", "main_menu"};

/// Two rows of perks where one would shrink them, unless the second row would cost more of the screen's size than this.
constexpr float leastShareOfGrowth = 0.85f;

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
    for (const DbObject& record : PerksManager::getI().getNewPerks()) {
        GameObject& icon = perk->copy(perk->parent(), record.getDataValue("name"));
        icon.require<Sprite>().setSprite(icon.name());
        icon.child<Label>("name").text = localize("perk_name: " + icon.name());
        explainOnHover(icon.require<UiItem>(), icon.name());
        icons.emplace_back(&icon);
    }
    perk->destroy();
    if (icons.empty())
        newPerksText->destroy();

    ownScale = object().localScale;
    ownPlace = object().localPosition;
    const TextStyle& advice = object().child<Label>("advice").style;
    ownAdvice = {advice.width, advice.height};
    for (const char* below : belowThePerks)
        placesBelow.push_back(object().child(below).localPosition.y);
    for (const char* name : partsUnderThePicture) {
        if (GameObject* part = object().find(name); part && (part != newPerksText.get() || !icons.empty()))
            underThePicture.push_back({part, part->localPosition.y, part->localScale});
    }
    View::get().onResized.addUnique(this, &UI_PC_DeathMenu::layOut);
    layOut();
}

/// The screen grows in a tall window until its picture spans the window or it reaches the band kept for the notices,
/// its advice wrapping within the picture onto a line more than the stage gives it, and there its perks take two rows
/// rather than shrink in one. Where the picture spans the window and height is left over, the title and all under it
/// grow on beyond the picture, so that the perks' names and the advice read as large as the window allows. Without
/// perks the advice and the button close up under the floor.
void UI_PC_DeathMenu::layOut()
{
    constexpr float edge = 8;
    constexpr float heightWithARow = 630; // From the picture's top to the button's foot.
    const Rect view = View::get().visible();
    const float room = view.size().x - 2 * edge;
    const bool isTall = View::get().interfaceGrowth() > 1;
    const GameObject& picture = object().child("picture");
    const float pictureWidth = picture.require<Sprite>().bounds().size().x * picture.localScale.x;
    const float deeper = isTall ? adviceLine : 0; // What the taller advice pushes the button down.

    const int count = static_cast<int>(icons.size());
    const auto heightWith = [&](int rows) {
        return heightWithARow + deeper + static_cast<float>(std::max(rows - 1, 0)) * perksRowHeight;
    };
    const float high = view.size().y - 2 * edge;
    const auto growthFor = [&](int rows) {
        if (!isTall)
            return 1.f;
        return std::max(1.f, std::min({mostGrowth, room / pictureWidth, (high - noticesBand) / heightWith(rows)}));
    };
    const bool fitsOneRow = static_cast<float>(count * perkSize) * growthFor(1) <= room;
    const bool hasRoomForTwo
        = heightWith(2) * growthFor(2) <= high && growthFor(2) >= growthFor(1) * leastShareOfGrowth;
    const int rows = count == 0 ? 0 : (count > 1 && !fitsOneRow && hasRoomForTwo ? 2 : 1);
    const float growth = growthFor(rows);
    const int perRow = rows == 0 ? 0 : (count + rows - 1) / rows;

    // The height under the picture, from the title's top to the button's foot, and what the window leaves over.
    const float shift = static_cast<float>(rows - 1) * perksRowHeight;
    const float under = titleTop - (placesBelow.back() - shift - deeper - buttonFoot);
    const float spare = (high - noticesBand) / growth - heightWith(rows);
    // The perks' row keeps a perk's room to spare, as below, so that growing never shrinks it.
    const float widestUnder = std::max(static_cast<float>((perRow + 1) * perkSize), widestTitleAndButton);
    const float beyond = isTall
        ? std::clamp(std::min(1 + spare / under, room / (growth * widestUnder)), 1.f, mostGrowthUnderThePicture)
        : 1.f;

    Label& advice = object().child<Label>("advice");
    advice.style.width = isTall ? pictureWidth * adviceShareOfPicture / beyond : ownAdvice.x;
    advice.style.height = isTall ? ownAdvice.y + adviceLine : ownAdvice.y;

    if (rows > 0) {
        for (int i = 0; i < count; ++i) {
            const int inRow = std::min(perRow, count - i / perRow * perRow);
            icons[i]->localPosition.x = (static_cast<float>(i % perRow) - static_cast<float>(inRow - 1) / 2) * perkSize;
            icons[i]->localPosition.y = -static_cast<float>(i / perRow) * perksRowHeight;
        }
        // A first run to the bottom unlocks more perks than even two rows hold.
        const float scale = std::min(1.f, room / (growth * beyond) / static_cast<float>((perRow + 1) * perkSize));
        perksContainer->localScale = Vec2{scale, scale} * beyond;
    }

    const float pushed[] = {deeper / 2, deeper};
    for (Part& part : underThePicture) {
        if (!part.object)
            continue;
        GameObject& moved = *part.object;
        float height = part.ownHeight;
        for (std::size_t i = 0; i < std::size(belowThePerks); ++i) {
            if (moved.name() == belowThePerks[i])
                height = placesBelow[i] - shift - pushed[i];
        }
        moved.localPosition.y = titleTop + (height - titleTop) * beyond;
        if (&moved != perksContainer.get())
            moved.localScale = part.ownScale * beyond;
    }
    object().localScale = ownScale * growth;
    object().localPosition.y = ownPlace.y + (shift + deeper + (beyond - 1) * under) / 2 * growth;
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

} // namespace vantor
