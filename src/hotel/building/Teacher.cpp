/*
 * Runs a lesson in two steps. The first click on the center room removes its hint and brings up
 * the side hints, and the first click on a side room removes whatever hints are left. Rooms
 * already known on the top floor go through the same handlers at start. Enemy notifications hide
 * and restore the hints in between, and reaching a lower floor ends them.
 */
#include "hotel/building/Teacher.h"

#include "core/events/NotificationCenter.h"
#include "core/saves/SettingsManager.h"
#include "hotel/building/Floor.h"
#include "hotel/building/Places.h"
#include "hotel/hero/Character.h"

namespace vantor {

void Teacher::onStart()
{
    if (!SettingsManager::getI().isTutorialOn()) {
        removeHints();
        object().destroy();
        return;
    }

    showSideHints(false);
    listen(Notifications::AREA_CLICKED, this, [this](Object* room) {
        if (const auto* clicked = dynamic_cast<GameObject*>(room))
            onRoomClicked(*clicked);
    });
    // A monster's room is no time for lessons, and its panels take the corner where a hint may stand.
    listen(Notifications::ENEMY_IN_ROOM, this, [this] { showHints(false); });
    listen(Notifications::NO_ENEMY_IN_ROOM, this, [this] { showHints(true); });
    listen(Notifications::CHARACTER_COMES_TO_ROOM, this, &Teacher::onHeroArrived);

    // Catches up with a run in progress: a known room counts as clicked, so its hint does not come
    // back.
    const auto topFloor = Floor::recordOf(topFloorNumber);
    if (topFloor && topFloor->getBool("center_known"))
        onCenterClicked();
    if (topFloor && (topFloor->getBool("left_known") || topFloor->getBool("right_known")))
        onSideClicked();
}

void Teacher::onRoomClicked(const GameObject& room)
{
    if (room.name() == centerRoomName)
        onCenterClicked();
    else if (room.name() == leftRoomName || room.name() == rightRoomName)
        onSideClicked();
}

void Teacher::onCenterClicked()
{
    // Lets only the first call through. The flag also tells showHints that the side hints are due.
    if (std::exchange(roomCenterIsClicked, true))
        return;

    constexpr int hungerTutorial = 1;
    auto& settings = SettingsManager::getI();
    if (settings.isTutorialOn() && settings.letMeShowTutorial(hungerTutorial))
        post(Notifications::UI_SHOW_TUTORIAL_HUNGER, this);
    if (teachCenter)
        teachCenter->destroy();
    showSideHints(true);
}

void Teacher::onSideClicked()
{
    // A side room may be clicked before the center one, and then the center hint goes too.
    if (!std::exchange(roomSideIsClicked, true))
        removeHints();
}

// Below the first floor he has found his way, and the hints would point at rooms that have gone from the screen.
void Teacher::onHeroArrived()
{
    if (floorNumberOf(hero().model().floorName()) < topFloorNumber)
        removeHints();
}

void Teacher::showHints(bool isShown)
{
    if (teachCenter)
        teachCenter->setActive(isShown);
    // Until the center has been clicked, the side hints stay hidden even when the enemy is gone.
    showSideHints(isShown && roomCenterIsClicked);
}

void Teacher::showSideHints(bool isShown)
{
    // A hint may be unset or already destroyed, so each is checked before use.
    for (GameObject* hint : {teachLeft.get(), teachRight.get()}) {
        if (hint)
            hint->setActive(isShown);
    }
}

void Teacher::removeHints()
{
    for (GameObject* hint : {teachCenter.get(), teachLeft.get(), teachRight.get()}) {
        if (hint)
            hint->destroy();
    }
}

void Teacher::describe(Fields& fields)
{
    fields("teachCenter", teachCenter);
    fields("teachLeft", teachLeft);
    fields("teachRight", teachRight);
}

} // namespace vantor
