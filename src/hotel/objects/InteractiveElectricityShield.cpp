/*
 * A broken shield asks for one spare part, drawn at random and kept as the end of its state
 * string. A click reads the part back and opens one of two dialogs, depending on whether the hero
 * holds it. Mending ends in repair, called directly or through bodge, which works without the part
 * at a cost. repair then marks the shield used and powers the floors it serves.
 */
#include "hotel/objects/InteractiveElectricityShield.h"

#include "core/catalogs/GameItemsDataManager.h"
#include "core/db/DbManager.h"
#include "core/events/NotificationCenter.h"
#include "core/services/AchievementsManager.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Random.h"
#include "hotel/building/Floor.h"
#include "hotel/building/Lift.h"
#include "hotel/effects/UI_PC_ClickZone.h"
#include "hotel/hero/Character.h"

namespace vantor {

namespace {

constexpr std::string_view offSound = "el_shield_off";
constexpr std::string_view onSound = "el_shield_on";
constexpr int leastBodgeCost = 5;
constexpr int mostBodgeCost = 15; // Drawn below it.
constexpr int bodgeSuccessChance = 80;
constexpr int bodgeLossChance = 30;

/// "" when the bag holds neither a material nor a weapon.
std::string itemToLose(CharacterData& model)
{
    // The whole bag is searched for a material before any weapon is considered. Rows whose item is
    // not in the catalog are passed over.
    for (const std::string_view type : {"material", "weapon"}) {
        for (const DbObject& row : model.getInventory()) {
            const DbObject* item = GameItemsDataManager::getI().getDataForItemWithName(row.getDataValue("identity"));
            if (item && item->getDataValue("type") == type)
                return row.getDataValue("identity");
        }
    }
    return "";
}

/// What the stomach cannot pay, health does, though never with his life.
void payForWork(CharacterData& model, float cost)
{
    // With 4 food and a cost of 10, unpaid is 6: food drops to 0 and health falls from 20 to 14. A
    // health of 5 would become 1. With 12 food, unpaid is -2, so 2 food remain and health is
    // untouched.
    const float unpaid = cost - model.food();
    model.setFood(std::max(0.f, -unpaid));
    if (unpaid > 0)
        model.setHealth(model.health() > unpaid ? model.health() - unpaid : 1);
}

constexpr std::array spareParts{"wires", "scotch", "copper_wires", "mechanism", "generator"};
/// A broken shield's state is this and the part that it needs.
const std::string needsPrefix = "not_used_";

bool isWholeTowerPowered()
{
    // The home and ground floors may stay dark without spoiling the result. With no dark floor at
    // all the answer is true as well.
    return std::ranges::all_of(db().fetch("floors", "shield_enabled", "False"), [](const DbObject& dark) {
        const int number = floorNumberOf(dark.getDataValue("name"));
        return number == homeFloorNumber || number == groundFloorNumber;
    });
}

} // namespace

void InteractiveElectricityShield::configurate(const DbObject& dbObject, bool isKnownRoom)
{
    BaseInteractiveComponent::configurate(dbObject, isKnownRoom);
    crashedAnimation = object().child("crashed_anim");
    // Tested by prefix, because the state of a broken shield may already carry the name of its
    // part.
    isActive = state().starts_with(notUsedState);
    crashedAnimation->setActive(isActive);
    if (!isActive) {
        nonActive();
        return;
    }

    clickZone->cursorState = "tool";
    clickZone->specialActionState = "repair";
    // Only a state without a part draws one; a state such as "not_used_wires" keeps its choice.
    if (state() == notUsedState)
        setState(needsPrefix + partDice.take().pick(spareParts));
}

void InteractiveElectricityShield::action()
{
    BaseInteractiveComponent::action();
    if (!isUsable())
        return;

    // Cuts the prefix off, so "not_used_wires" gives "wires". This relies on configurate having
    // added the part.
    needItemName = state().substr(needsPrefix.size());
    clickZone->cursorState = "tool";
    const bool hasPart = hero().model().holds(needItemName);
    post(hasPart ? Notifications::UI_SHOW_ELEVATOR_SURE_MENU : Notifications::UI_SHOW_ELEVATOR_DIALOG, this);
}

// The common end of both ways to mend the shield. From bodge, the item is the one he lost, which
// may be "", and not the part that was needed.
void InteractiveElectricityShield::repair(const std::string& itemName)
{
    crashedAnimation->setActive(false);
    clickZone->cursorState = "arrow";
    if (!itemName.empty())
        takeFromHero(itemName);

    isActive = false;
    nonActive();
    setState(usedState);
    powerFloors();
    playSound(offSound);
}

InteractiveElectricityShield::Bodge InteractiveElectricityShield::bodge(Random& dice)
{
    CharacterData& model = hero().model();
    // The dice are used in a fixed order: cost, success, loss. The cost is a whole number from 5
    // to 14.
    const int cost = dice.next(leastBodgeCost, mostBodgeCost);
    Bodge outcome{.isRepaired = dice.next(101) < bodgeSuccessChance};
    // The item is chosen whether or not the repair works, and stays "" when the bag has nothing
    // suitable.
    outcome.lostItem = dice.next(101) < bodgeLossChance ? itemToLose(model) : "";

    payForWork(model, static_cast<float>(cost));
    if (outcome.isRepaired) {
        // repair takes the lost item itself, so only the failed branch below takes it here;
        // otherwise it would be taken twice.
        repair(outcome.lostItem);
        unlockAchievement(Achievement::FuseBoxBodged);
    } else if (!outcome.lostItem.empty()) {
        takeFromHero(outcome.lostItem);
    }
    return outcome;
}

void InteractiveElectricityShield::powerFloors()
{
    const GameObject& level = Scenes::require("Level");
    // Counts down from the shield's own floor: a shield on floor 10 serves 10, 9, 8, 7 and 6. The
    // ground floor is a lower bound that is never reached itself.
    for (int number = floorNum; number > std::max(floorNum - floorsServed, groundFloorNumber); --number) {
        // The record is changed before the lift and the floor are refreshed, so that they are
        // updated after the power is on.
        if (auto record = Floor::recordOf(number))
            record->saveValue("shield_enabled", true);
        const GameObject& floor = level.child(floorNameOf(number));
        floor.child<Lift>("lift").refresh();
        floor.require<Floor>().checkElectrecity();
    }
    // Asked after the loop, when the records of this shield's floors have been saved.
    if (isWholeTowerPowered())
        unlockAchievement(Achievement::EveryFloorPowered);
}

void InteractiveElectricityShield::sleep(bool isSleep)
{
    BaseInteractiveComponent::sleep(isSleep);
    // Going to sleep plays the off sound in every state; waking plays the on sound only while the
    // shield is not yet repaired.
    if (isSleep)
        playSound(offSound);
    else if (state() != usedState)
        playSound(onSound);
}

void InteractiveElectricityShield::listNeeds(ContentNeeds& needs) const
{
    BaseInteractiveComponent::listNeeds(needs);
    needsSounds(needs, {offSound, onSound});
    needs.object("crashed_anim");
}

} // namespace vantor
