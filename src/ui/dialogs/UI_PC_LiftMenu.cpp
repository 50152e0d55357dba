/*
 * Lets the player pick a floor in two steps, first a range of ten and then a floor in it, with the
 * same buttons for both. isInside tells which step is showing, and layout() redraws the buttons
 * and markers from it and from the floors' records. choose() goes a step further or rides;
 * rideTo() updates the hero's stored place, teleports him and closes the menu. Opening the menu
 * and pressing back both return to the ranges.
 */
#include "ui/dialogs/UI_PC_LiftMenu.h"

#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "hotel/building/Floor.h"
#include "hotel/building/Pathfinder.h"
#include "hotel/building/Places.h"
#include "hotel/hero/Character.h"
#include "hotel/hero/WeaponsControl.h"
#include "ui/common/Palette.h"
#include "ui/hub/GameUI_PC.h"

namespace vantor {
namespace {

constexpr int floorsPerArea = 10;
constexpr Color colorEnable = Palette::green;
constexpr Color colorDisable = Palette::red;
constexpr Color colorHover = Color::bytes(161, 156, 129);
constexpr Color colorText = Color::bytes(72, 72, 72);
constexpr Color colorVip = Color::bytes(253, 238, 114);

struct Service {
    bool hasLift = false; ///< On any of the floors.
    bool hasPower = true; ///< On all of them.
};

// A floor without a record counts as having neither lift nor power. For floors 10 to 19 with a
// lift only on 12 and no power on 15, the result is a lift but no power.
Service serviceOn(int lowest, int highest)
{
    Service service;
    for (int floor = lowest; floor <= highest; ++floor) {
        const auto record = Floor::recordOf(floor);
        service.hasLift = service.hasLift || (record && record->getBool("lift_enabled"));
        service.hasPower = service.hasPower && record && record->getBool("shield_enabled");
    }
    return service;
}

void setButton(UiItem& button, bool isEnabled, Color enabledColor = colorEnable)
{
    button.setClickable(isEnabled);
    button.object().child<Sprite>("back").color = isEnabled ? enabledColor : colorDisable;
    button.object().child<Label>("text").color = isEnabled ? colorText : colorHover;
}

int currentFloor()
{
    return floorNumberOf(hero().model().floorName());
}

} // namespace

void UI_PC_LiftMenu::describe(Fields& fields)
{
    fields("closeBtn", closeBtn);
    fields("vipBtn", vipBtn);
    fields("backBtn", backBtn);
    fields("chooseItems", chooseItems);
    fields("card", card);
    fields("vipMarker", vipMarker);
    fields("charMarker", charMarker);
    fields("charWasMarker", charWasMarker);
}

void UI_PC_LiftMenu::onCreated()
{
    closeBtn->onClick.add(this, &UI_PC_LiftMenu::close);
    vipBtn->onClick.add(this, [this] { rideTo(homeFloorNumber); });
    backBtn->onClick.add(this, &UI_PC_LiftMenu::onEnabled);
    for (int i = 0; i < std::ssize(chooseItems); ++i) {
        UiItem& button = *chooseItems[i];
        button.onClick.add(this, [this, i] { choose(i); });
        button.onHoverOver.add(this, [](UiItem& item) { item.object().child<Sprite>("back").color = colorHover; });
        // Hovering leaves the clickable flag alone, so it still tells which colours to put back.
        button.onHoverOut.add(this, [](UiItem& item) { setButton(item, item.isClickable()); });
    }
}

void UI_PC_LiftMenu::onEnabled()
{
    isInside = false;
    layout();
}

void UI_PC_LiftMenu::update()
{
    if (GameUI_PC::takeEscape(*this))
        close();
}

void UI_PC_LiftMenu::layout()
{
    layoutHomeButton();
    backBtn->object().setActive(isInside);
    layoutButtons();
    placeMarker(*charMarker, currentFloor());
    placeMarker(*charWasMarker, lastFloor == homeFloorNumber ? 0 : lastFloor);
}

void UI_PC_LiftMenu::layoutHomeButton()
{
    const bool hasCard = hero().model().holds("vip_card");
    card->setActive(hasCard);
    vipMarker->color = hasCard ? colorVip : colorText;
    setButton(*vipBtn, hasCard, colorVip);
    vipBtn->object().setActive(!isInside);
}

void UI_PC_LiftMenu::layoutButtons()
{
    // From the top down, since the lift cannot pass a floor without power.
    bool isPowered = true;
    for (int i = static_cast<int>(chooseItems.size()) - 1; i >= 0; --i) {
        // Inside range 2, button 3 is floor 23. Among the ranges, button 2 covers 20 to 29, and
        // the lowest range starts no lower than the ground floor.
        const int first = isInside ? choosedArea * floorsPerArea + i : std::max(groundFloorNumber, i * floorsPerArea);
        const int last = isInside ? first : (i + 1) * floorsPerArea - 1;
        const Service service = serviceOn(first, last);

        UiItem& button = *chooseItems[i];
        button.object().setActive(first >= groundFloorNumber);
        button.object().child<Label>("text").text
            = isInside ? std::to_string(first) : fmt::format("{}-{}", first, last);
        // A range with a dark floor can still be opened, since the floors above the dark one may
        // be reached. With lifts everywhere and only floor 25 dark, 26 to 29 can be chosen, but
        // not 25, those below it or the lower ranges.
        setButton(button, isPowered && service.hasLift && (service.hasPower || !isInside));
        isPowered = isPowered && service.hasPower;
    }
}

// Floor 23 is marked on button 2 among the ranges, on button 3 inside its own range, and nowhere
// inside another. Home has its own button, which is hidden inside a range.
void UI_PC_LiftMenu::placeMarker(GameObject& marker, int floor)
{
    const UiItem* button = nullptr;
    if (floor == homeFloorNumber)
        button = isInside ? nullptr : vipBtn.get();
    else if (floor >= groundFloorNumber && !isInside)
        button = chooseItems.at(floor / floorsPerArea);
    else if (floor >= groundFloorNumber && floor / floorsPerArea == choosedArea)
        button = chooseItems.at(floor % floorsPerArea);

    marker.setActive(button != nullptr);
    if (button)
        marker.moveTo(button->object().position().xy());
}

void UI_PC_LiftMenu::choose(int button)
{
    // Presses are ignored for 0.2 seconds after one is taken, so a double click on a range does
    // not also ride to the floor that the button now stands for.
    if (std::exchange(isTimeOut, true))
        return;
    callAfter(0.2f, [this] { isTimeOut = false; });
    if (isInside) {
        rideTo(choosedArea * floorsPerArea + button);
        return;
    }
    isInside = true;
    choosedArea = button;
    layout();
}

void UI_PC_LiftMenu::rideTo(int floor)
{
    if (floor != currentFloor()) {
        // Taken before the model's floor name changes, because currentFloor() reads that name.
        lastFloor = currentFloor();
        const bool isHome = floor == homeFloorNumber;
        const GameObject& storey = Scenes::require("Level").child(floorNameOf(floor));

        Character& rider = hero();
        if (isHome) {
            rider.clearShadowMasks();
        } else {
            rider.weaponsControl->hideWeapon();
            rider.checkFlipX(false);
        }
        rider.model().setFloorName(storey.name());
        rider.model().setRoomName(isHome ? homeName : centerRoomName);
        // Posted between the two moves: the model already names the new floor and room, but the
        // teleport is still to come.
        post(Notifications::LIFT_ITERATION, this);
        // Home has its standing point directly under the storey, other floors in their centre
        // room.
        rider.pathfinder->teleport((isHome ? storey : storey.child(centerRoomName)).child(standingPointName));
    }
    close();
}

void UI_PC_LiftMenu::close()
{
    post(Notifications::CLOSE_LIFT_MENU, this);
}

} // namespace vantor
