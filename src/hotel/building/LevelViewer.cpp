#include "hotel/building/LevelViewer.h"

#include "core/events/NotificationCenter.h"
#include "engine/graphics/Sprite.h"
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
constexpr float footHeight = 12; // Where the hero stands over his floor's own height: its waypoints.
constexpr float fogDarkeningPerFloor = 0.2f;
constexpr float darkestFog = 0.6f;
constexpr float fogInAFight = 0.55f; // How light the fog stays around a fight, so that its room holds the eye.
constexpr float fogChangePerFrame = 0.03f; // Half a second from the one to the other.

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
    const float fogWanted = pers->isNearEnemy || pers->isInFight() ? fogInAFight : 1;
    fogAround = std::clamp(fogWanted, fogAround - fogChangePerFrame, fogAround + fogChangePerFrame);
    for (GameObject* floor : floors) {
        if (!floor)
            continue;
        floor->setActive(std::abs(floor->localPosition.y - heroHeight) <= range);
        if (floor->isActive())
            deepenFogBelow(*floor, heroHeight);
    }
}

// A tall window sees several floors below the hero that nobody has entered yet. Their fog deepens a floor at a time
// from the one under his feet, so that the lower part of the window reads as the dark that he has still to go down
// into, and his own floor holds the eye. The floor right under him, all that the stage's shape shows, stays as it is.
// Beside a monster all the fog in sight sinks back, so that the room of the fight holds the eye and the fog that a
// window of 4:3 or taller shows above and below it reads as the dark around it, not as empty space.
void LevelViewer::deepenFogBelow(GameObject& floor, float heroHeight)
{
    const float floorsBetween = (heroHeight - footHeight - floor.localPosition.y) / floorHeight - 1;
    const float light = std::min(1 - std::clamp(floorsBetween * fogDarkeningPerFloor, 0.f, darkestFog), fogAround);
    const Color shade{light, light, light, 1};
    const auto deepen = [&](GameObject* fog) {
        if (auto* sprite = fog ? fog->get<Sprite>() : nullptr; sprite && sprite->color != shade)
            sprite->color = shade;
    };
    deepen(floor.find("unknown"));
    for (std::string_view word : roomWords) {
        if (GameObject* holder = floor.find(roomNameOf(word)))
            deepen(holder->find("unknown"));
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
