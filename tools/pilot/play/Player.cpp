/*
 * Chooses one sensible act a turn from what Sight shows. takeTurn first compares the state of play
 * with the last one and throws Stuck after too long without a change, then act goes down a list of
 * priorities: windows, waiting, chores, perks, fighting, and at last rewards, searching, the trip
 * home and the way down. An act usually takes one click, and its result is seen in a later turn.
 * What has been tried is remembered in triedRooms for the player's whole life, and in triedThings
 * until the next walk.
 */
#include "pilot/play/Player.h"

#include "core/saves/SettingsManager.h"
#include "engine/scene/Scenes.h"
#include "hotel/building/Places.h"
#include "hotel/enemies/BaseEnemy.h"
#include "hotel/fight/FightRules.h"
#include "hotel/fight/FightingManager.h"
#include "hotel/hero/Character.h"
#include "hotel/hero/Perks.h"
#include "hotel/objects/InteractiveElectricityShield.h"
#include "hotel/objects/TradingMachine.h"
#include "hotel/progression/EventsManager.h"
#include "hotel/progression/PerksManager.h"
#include "pilot/play/Sight.h"
#include "pilot/play/Stuck.h"

#include <ranges>

namespace vantor {
namespace {

constexpr int framesToReact = 6;
constexpr float patienceSeconds = 90;
constexpr int floorsBetweenHomeVisits = 5;
constexpr float foodKeptOverNight = 20;

float healthShare()
{
    return hero().model().health() / hero().model().maxHealth();
}

/// What a blow at that zone does on average, as its card tells.
float expectedDamage(const BaseEnemy& foe, size_t zone)
{
    const float damage = Sight::damageWith(hero().model().currentWeapon()) * foe.zonesDamageMods[zone];
    // Damage beyond the foe's health is worth nothing, so it is cut off before the chance is
    // applied. A blow of 20 at a modifier of 1.5 makes 30; against 12 health that is 12, and at 50
    // percent it counts as 6. A surer zone can thus beat a harder one when the foe is nearly dead.
    return std::min(damage, foe.health) * FightRules::hitChance(hero().model().getSpecs(), foe.zonesPercents[zone])
        / 100;
}

size_t bestZone(const BaseEnemy& foe)
{
    // Needs a foe with at least one zone. Between equals the first zone wins.
    return std::ranges::max(std::views::iota(size_t{0}, foe.zonesPercents.size()), {},
        [&foe](size_t zone) { return expectedDamage(foe, zone); });
}

bool isTimeFor(std::string_view perk)
{
    constexpr int teleportFloor = 50;
    constexpr int readyForTeleport = 65;
    if (perk == Perks::meal)
        return hero().model().food() == 0;
    if (perk == Perks::firstAid)
        return healthShare() < 0.3f;
    if (perk == Perks::magicBox)
        return healthShare() > 0.6f;
    if (perk == Perks::teleport)
        return !Sight::foe() && Sight::floor() > teleportFloor && Sight::floor() <= readyForTeleport;
    // A perk without a rule above is used as soon as it is ready.
    return true;
}

/// Changes whenever he gets anywhere.
std::string stateOfPlay()
{
    const CharacterData& body = hero().model();
    const BaseEnemy* foe = Sight::foe();
    return fmt::format("{}/{}, health {}, food {}, foe's health {}", body.floorName(), body.roomName(), body.health(),
        body.food(), foe ? foe->health : 0);
}

} // namespace

Player::Player(Pilot& pilot, Hands& hands)
    : pilot(pilot)
    , hands(hands)
{
}

void Player::takeTurn()
{
    checkProgress();
    try {
        act();
    } catch (const GameError& refusal) {
        // A window may open under his hand at any moment. He looks again.
        lastRefusal = refusal.what();
    }
    pilot.step(framesToReact);
}

void Player::checkProgress()
{
    // The first call always finds a difference from the empty state. It sets lastChange to the
    // present frame, so a player created late in a run starts with his full patience.
    if (std::string state = stateOfPlay(); state != lastState) {
        lastState = std::move(state);
        lastChange = pilot.framesPlayed();
        lastRefusal.clear();
        ++steps;
    } else if (pilot.framesPlayed() - lastChange > Time::framesIn(patienceSeconds)) {
        // The last refusal goes into the message, as it often tells what stood in the way; it is
        // cleared at any progress, so it is no older than the standstill.
        throw Stuck(fmt::format("No way on at {}. {}", lastState, lastRefusal));
    }
}

void Player::act()
{
    GameObject* window = Sight::window();
    BaseEnemy* foe = Sight::foe();
    // Without a foe this window falls through to the general answer below.
    if (window && window->name() == "attack_zones" && foe)
        return strike(*foe, *window);
    // The bag is spared here because a chore may be using it. It is closed further down, once no
    // chore wants it.
    if (window && window->name() != "Inventory")
        return hands.answer(*window);
    // With a foe near, the lock is part of the fight and no reason to wait.
    if (Sight::isHeroBusy() || (hero().isLockedForMoving() && !foe))
        return hands.closeBag();
    if (!hero().fightingManager->fightingIsBegin() && housekeeper.doChore())
        return;
    if (window)
        return hands.closeBag();
    if (usePerk())
        return;
    if (foe)
        return fight(*foe);
    // Stops at the first thing that gets done. During the moving delay he neither rides nor walks,
    // and simply lets the turn pass.
    if (!claimReward() && !search() && !hero().isMovingDelayNow && !visitHome())
        moveOn();
}

void Player::fight(BaseEnemy& foe)
{
    if (isLosingTo(foe) && flee())
        return;
    const CharacterData& body = hero().model();
    // Changing to the first weapon takes a turn of its own, and the blow follows in a later one.
    // If the slot cannot be reached, he fights with what he holds.
    if (const GameObject& slot = *Scenes::at("UI/WeaponsChanger/item_1");
        body.currentWeapon() != body.fightingItemFirst() && pilot.reach(slot))
        pilot.click(slot);
    else
        pilot.click(foe.object());
}

bool Player::isLosingTo(const BaseEnemy& foe) const
{
    // Running costs a parting blow, so he must leave while he can still take a hard one.
    constexpr float blowsInHand = 3.5f;
    // A foe with 30 health against an expected 10 gives 3 + 1 = 4 blows, which the cap makes 3.5;
    // at 20 damage he is losing below 70 health. The cap also tames the infinity that comes from
    // an expected damage of zero.
    const float blowsToTake = foe.health / expectedDamage(foe, bestZone(foe)) + 1;
    return hero().model().health() < foe.damage * std::min(blowsToTake, blowsInHand);
}

/// Out of a side room for good; from a hall, which he has to pass, only to dress his wounds.
bool Player::flee()
{
    const bool isInHall = Sight::herosRoom().name() == centerRoomName;
    const bool hasWoundsToDress = healthShare() < 0.5f && !Sight::carried("medical").empty();
    if (Perks::has(Perks::noRetreat) || (isInHall && !hasWoundsToDress))
        return false;
    // From a side room this leads to the hall of the same floor, from a hall to the one above.
    walkTo(Sight::floor() + (isInHall ? 1 : 0), "center");
    return true;
}

void Player::strike(const BaseEnemy& foe, const GameObject& window)
{
    const GameObject& layout = window.child("zones_container").child(foe.zoneName);
    // The card can be picked only from the layout that fits this foe. If that one is not showing,
    // the window is left, and a later turn starts over.
    if (layout.isActive())
        pilot.click(layout.child(fmt::format("zones/zone_{}/card", bestZone(foe))));
    else
        pilot.key(Key::Escape);
}

bool Player::usePerk()
{
    if (PerksManager::getI().getStateOfCurrentActivePerk() != Perks::ready
        || !isTimeFor(SettingsManager::getI().activePerk()) || Sight::floor() == homeFloorNumber)
        return false;
    pilot.click("corner/active");
    return true;
}

bool Player::claimReward()
{
    const GameObject& button = *Scenes::at("UI/reward_bar/panel/claim");
    if (!pilot.reach(button))
        return false;
    pilot.click(button);
    return true;
}

bool Player::search()
{
    if (Sight::floor() == homeFloorNumber)
        return false;
    for (BaseInteractiveComponent* thing : Sight::things()) {
        GameObject& object = thing->object();
        // These may be clicked again and again, the machine as long as a coin is left. Other
        // things get one try until he next walks.
        const bool isWorthAnotherTry = object.get<InteractiveElectricityShield>()
            || (object.get<TradingMachine>() && hero().model().holds("coin"));
        if ((isWorthAnotherTry || std::ranges::count(triedThings, &object, &Ref<GameObject>::get) == 0)
            && pilot.reach(object)) {
            // Noted before the click, so that a thing whose click is refused is not chosen again
            // next turn.
            triedThings.emplace_back(object);
            pilot.click(object);
            return true;
        }
    }
    return false;
}

bool Player::visitHome()
{
    const CharacterData& body = hero().model();
    if (Sight::floor() != homeFloorNumber) {
        if (!isWorthGoingHome())
            return false;
        // Must be noted before the ride, which changes the floor.
        leftLiftAt = Sight::floor();
        hands.rideTo(homeFloorNumber);
        return true;
    }
    // Rounds down, so that the night leaves at least the food to be kept. If an hour cost 5, 52
    // food would allow (52 - 20) / 5 = 6 hours; below 20 the result is not positive and he does
    // not sleep.
    const int hours = static_cast<int>((body.food() - foodKeptOverNight) / EventsManager::foodPerHour);
    if (healthShare() < 0.7f && hours > 0)
        hands.sleep(hours);
    else if (leftLiftAt && body.holds("vip_card"))
        hands.rideTo(*leftLiftAt);
    else
        return false;
    return true;
}

bool Player::isWorthGoingHome() const
{
    constexpr float plentyOfFood = 60;
    const int floor = Sight::floor();
    // After a ride from floor 40 the next one waits until floor 35 or lower. Before the first
    // ride, the home floor itself serves as the starting point.
    if (Sight::herosRoom().name() != centerRoomName || !hero().model().holds("vip_card")
        || floor > leftLiftAt.value_or(homeFloorNumber) - floorsBetweenHomeVisits || !Sight::isLiftServing(floor))
        return false;
    return Housekeeper::bestRecipe(true) || (healthShare() < 0.5f && Housekeeper::provisions() > plentyOfFood);
}

void Player::moveOn()
{
    constexpr int lastStretch = 6;
    const int floor = Sight::floor();
    const bool isMakingADash = floor <= lastStretch && healthShare() < 0.5f;
    if (floor != homeFloorNumber && floor > groundFloorNumber && !isMakingADash) {
        for (const std::string_view side : {"left", "right"}) {
            // The insertion fails for a room already entered here, which moves him on to the next
            // side. A room counts as tried even if the walk is refused. The set keeps views of
            // these literals, which live as long as the program.
            if (triedRooms.emplace(floor, side).second)
                return walkTo(floor, side);
        }
    }
    if (floor > groundFloorNumber)
        walkTo(floor - 1, "center");
}

void Player::walkTo(int floor, std::string_view room)
{
    triedThings.clear();
    pilot.click(Sight::room(floor, room));
}

} // namespace vantor
