/*
 * Sends the hero through a boss door and keeps its click zone and hint matched to whether it can
 * be used. The same isOffered test drives the display each frame and guards action, so a click
 * that comes too late does nothing.
 */
#include "hotel/boss/DoorToBoss.h"

#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "hotel/building/LevelViewer.h"
#include "hotel/building/Pathfinder.h"
#include "hotel/effects/UI_PC_ClickZone.h"
#include "hotel/hero/Character.h"

namespace vantor {

void DoorToBoss::action()
{
    if (!isOffered())
        return;
    const GameObject& level = object().child("../../..");
    GameObject& target = level.child(isDoorFromBoss ? "floor_-5/waypoint" : "floor_-4/left_waypoint");
    // The door is spent only once a path is found, so a failed search leaves it usable.
    if (!hero().pathfinder->findPath(nullptr, &target))
        return;

    nonActive();
    isActive = false;
    hero().walk();
    if (isDoorFromBoss) {
        hero().letGo(Hold::boss);
        startRoutine(moveCameraFromBoss());
    } else {
        hero().hold(Hold::boss); // The boss keeps him until the door out.
    }
}

void DoorToBoss::update()
{
    clickZone->isActive = isOffered();
    object().child(hintPath).setActive(isOffered());
}

// The way out is active from the last step on, but the hero has yet to strike his blow.
bool DoorToBoss::isOffered() const
{
    return isActive && (isDoorFromBoss || isChecked) && hero().state() == Character::ActionState::idle
        && !hero().isNearEnemy;
}

Routine DoorToBoss::moveCameraFromBoss()
{
    constexpr float panSpeed = 200;
    const Ref viewer = Scenes::require("LevelViewer").require<LevelViewer>();
    // The view moves 200 units a second, and the step comes before the test, so the last value
    // lies just below levelXBeyondBoss.
    while ((viewer->levelX -= panSpeed * Time::delta) >= LevelViewer::levelXBeyondBoss)
        co_await nextFrame();
}

void DoorToBoss::describe(Fields& fields)
{
    BaseInteractiveComponent::describe(fields);
    fields("isDoorFromBoss", isDoorFromBoss);
}

} // namespace vantor
