/*
 * Runs the lift door of one floor. A routine polls five times a second whether the lift may be
 * clicked, and a press is tested again before it either opens the lift or makes the hero say what
 * is in the way. Opening holds the hero and asks for the menu half a second later; the notice that
 * the menu has closed lets him go and shuts the door. The lift's state comes from the floors'
 * records through `refresh`, and `poll` and `refusal` both rely on it.
 */
#include "hotel/building/Lift.h"

#include "core/events/NotificationCenter.h"
#include "engine/audio/EventSounds.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/widgets/UiItem.h"
#include "hotel/building/AreaClick.h"
#include "hotel/building/LiftsManager.h"
#include "hotel/building/Pathfinder.h"
#include "hotel/building/RoomTrigger.h"
#include "hotel/effects/UI_PC_ClickZone.h"
#include "hotel/hero/Character.h"
#include "hotel/hero/Talker.h"

namespace vantor {

namespace {

constexpr float pollSeconds = 0.2f;
constexpr float openingSeconds = 0.5f;

bool isHeroFighting()
{
    return hero().isInFight() || hero().isReadyForAttack;
}

} // namespace

void Lift::onCreated()
{
    UiItem& item = object().require<UiItem>();
    item.onDown.add(this, &Lift::onPressed);
    item.onHoverOver.add(this, [this] { hoverImage->setActive(true); });
    item.onHoverOut.add(this, [this] { hoverImage->setActive(false); });
    listen(Notifications::CLOSE_LIFT_MENU, this, &Lift::onMenuClosed);
}

void Lift::onEnabled()
{
    startRoutine(keepPolling());
}

void Lift::refresh()
{
    if (floorNum == homeFloorNumber)
        return;

    const LiftState state = LiftsManager::getI().checkLiftIsEnabled(floorNum);
    isWorking = state.isEnabled;
    byElectricity = state.byElectricity;
    // A lift that only lacks power does not count as broken: it still takes clicks, so that the
    // hero can name the reason.
    brokenImage->setActive(isBroken());
    if (isBroken())
        clickZone->cursorState = "arrow";
}

Routine Lift::keepPolling()
{
    for (;;) {
        co_await waitSeconds(pollSeconds);
        poll();
    }
}

void Lift::poll()
{
    if (!Character::getInstance())
        return;

    clickZone->cursorState = isBroken() || isHeroFighting() || hero().isNearEnemy ? "arrow" : "hand";
    // Away from home he must also stand in the centre room, not just on the floor.
    isActive = !isBroken() && !isOpened && !hero().pathfinder->isMoving && isOnHerosFloor()
        && (floorNum == homeFloorNumber || hero().model().roomName() == centerRoomName);
    clickZone->isActive = isActive;
    object().require<UiItem>().setClickable(isActive);
}

void Lift::onPressed()
{
    // The last poll may be 0.2 seconds old. A fight does not clear `isActive`, so it is tested
    // apart.
    poll();
    if (!isActive || isHeroFighting())
        return;

    refresh();
    if (const std::string_view phrase = refusal(); phrase.empty())
        open();
    else
        hero().talker->talk(phrase, phraseSeconds);
}

std::string_view Lift::refusal() const
{
    // The first obstacle found gives the phrase, so a missing card is named before missing power.
    if (isVip && !hero().model().holds("vip_card"))
        return "VIP_CARD_PHRASE";
    if (!isWorking)
        return "ELECTRICITY_PROBLEM_PHRASE";
    return isLockedByEnemy ? monsterStopperPhrase : "";
}

void Lift::open()
{
    // Set at once, so that a second press during the half second before the menu is turned away by
    // `poll`.
    isOpened = true;
    hero().hold(Hold::lift);
    graphix->play("open", false);
    object().require<EventSounds>().send("lift_open");
    callAfter(openingSeconds, [this] { post(Notifications::SHOW_LIFT_MENU, this); });
}

void Lift::onMenuClosed()
{
    hero().letGo(Hold::lift);
    // The notice reaches a lift whether or not it was the one opened, and the flag tells them
    // apart. After a ride both the lift he left and the one on his new floor play the closing.
    const bool wasOpened = std::exchange(isOpened, false);
    if (wasOpened || isOnHerosFloor())
        graphix->play("close", false);

    if (isOnHerosFloor()) {
        object().require<EventSounds>().send("lift_close");
    } else if (const GameObject* hall = object().parent()->find(triggerNameOf("center"))) {
        // The hall that he rode away from may still count him as present, so it is told that he
        // has left.
        if (auto& trigger = hall->require<RoomTrigger>(); trigger.charIsHere)
            trigger.triggerExitHandler();
    }
}

bool Lift::isOnHerosFloor() const
{
    return hero().model().floorName() == object().parent()->name();
}

void Lift::describe(Fields& fields)
{
    fields("isVip", isVip);
    fields("hoverImage", hoverImage);
    fields("brokenImage", brokenImage);
    fields("graphix", graphix);
    fields("clickZone", clickZone);
}

} // namespace vantor
