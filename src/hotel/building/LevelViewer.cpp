#include "hotel/building/LevelViewer.h"

#include "core/events/NotificationCenter.h"
#include "engine/graphics/View.h"
#include "engine/scene/Scenes.h"
#include "hotel/building/Places.h"
#include "hotel/hero/Character.h"

namespace vantor {

namespace {

constexpr float referenceShape = 0.5633803f; // Height over width.
constexpr float heroScreenHeight = 218;
constexpr float highestFollowedHero = 250;
constexpr float towerTop = 235;
constexpr float mostScrolling = 500;
constexpr float viewRange = 1200;
constexpr float floorHeight = 217;

} // namespace

void LevelViewer::onStart()
{
    listen(Notifications::GAME_DATA_READY, this, &LevelViewer::beginFollowing);
}

void LevelViewer::beginFollowing()
{
    pers = hero();
    level = Scenes::require("Level");
    floors.clear();
    for (int number = groundFloorNumber; number <= topFloorNumber; ++number)
        floors.emplace_back(level->find(floorNameOf(number)));

    View::get().onResized.addUnique(this, &LevelViewer::fitScreen);
    fitScreen();
    showNearFloors();
}

void LevelViewer::fitScreen()
{
    screenScaleFactor = 1 / View::get().aspect() / referenceShape;
    scrollingCounter = 0;
    level->localPosition = {levelX, baseHeight() - pers->object().localPosition.y, 0};
    follow();
}

// After the walkers have moved, so that the hero does not tremble on the stairs.
void LevelViewer::lateUpdate()
{
    if (!pers)
        return;
    follow();
    showNearFloors();
}

void LevelViewer::follow()
{
    const float base = baseHeight();
    const float heroHeight = pers->object().localPosition.y;
    Vec3& tower = level->localPosition;
    const bool isAboveRoof = tower.y < base - (towerTop + 1);

    tower.x = levelX;
    scrollingCounter = std::clamp(scrollingCounter, -mostScrolling, mostScrolling);
    if (heroHeight < highestFollowedHero)
        tower.y = std::max(base - heroHeight + scrollingCounter, base - towerTop);
    if (isAboveRoof) {
        scrollingCounter = heroHeight - (towerTop + 1);
        tower.y = base - (towerTop + 1);
    }
}

void LevelViewer::showNearFloors()
{
    const float heroHeight = pers->object().localPosition.y;
    const float range = shownRange();
    for (GameObject* floor : floors) {
        if (floor)
            floor->setActive(std::abs(floor->localPosition.y - heroHeight) <= range);
    }
}

// A tall window would hold him high, with the floors that he has yet to see filling the rest; it holds him in the
// middle instead.
float LevelViewer::baseHeight() const
{
    return std::min(heroScreenHeight * screenScaleFactor, View::get().visible().center().y);
}

// A tall window sees more floors than the near ones, and would show the sky where the tower goes on.
float LevelViewer::shownRange() const
{
    const Rect visible = View::get().visible();
    const float base = baseHeight();
    return std::max(viewRange, std::max(visible.max.y - base, base - visible.min.y) + floorHeight);
}

} // namespace vantor
