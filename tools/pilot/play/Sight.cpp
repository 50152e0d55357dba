/*
 * Reads the state of the game for the policies and the watchdog, without changing it. Most answers
 * join two sources: the hero's stored floor and room names pick out the scene object, and the
 * objects below it are then filtered by what is active. Nearly all of it needs a loaded house, so
 * callers ask isInHouse first. Pointers and references lead to live scene objects and are meant to
 * be fetched again each turn.
 */
#include "pilot/play/Sight.h"

#include "engine/scene/Scenes.h"
#include "hotel/building/Floor.h"
#include "hotel/building/Pathfinder.h"
#include "hotel/building/Places.h"
#include "hotel/effects/UI_PC_ClickZone.h"
#include "hotel/enemies/BaseEnemy.h"
#include "hotel/fight/FightRules.h"
#include "hotel/generation/GameData.h"
#include "hotel/hero/Character.h"
#include "ui/hub/GameUI_PC.h"

namespace vantor::Sight {
namespace {

template <typename T>
std::vector<T*> inHerosRoom()
{
    // Looks among the direct children of the two holders. A room that lacks a holder simply adds
    // nothing.
    std::vector<T*> found;
    for (const std::string_view kind : {"enemies", "items"}) {
        const GameObject* holder = herosRoom().find(kind);
        for (const GameObject* object : holder ? holder->children() : std::vector<GameObject*>{}) {
            if (T* component = object->get<T>(); component && object->isActiveInScene())
                found.push_back(component);
        }
    }
    return found;
}

} // namespace

bool isInHouse()
{
    const GameObject* builder = Scenes::currentName() == "house" ? Scenes::find("GameData") : nullptr;
    // The scene bears its name before its data is ready, so the name alone is not enough.
    return builder && builder->require<GameData>().isReady();
}

GameObject* window()
{
    // The journal lays its reader over the bag without telling the hub.
    GameObject* top = Scenes::at("UI")->require<GameUI_PC>().currentOpenedMenu();
    // With the reader showing, the result no longer bears the name Inventory, so the player
    // answers it like other windows instead of treating it as the bag.
    GameObject* reader = top && top->name() == "Inventory" ? top->find("../journal_showcase") : nullptr;
    return reader && reader->isActive() ? reader : top;
}

int floor()
{
    return floorNumberOf(hero().model().floorName());
}

GameObject& room(int floor, std::string_view word)
{
    GameObject& storey = Scenes::at("House/Level")->child(floorNameOf(floor));
    GameObject* found = storey.find(roomNameOf(word));
    // A missing side room gives the floor too, not an error, so the caller cannot tell the two
    // cases apart from the call alone.
    return found ? *found : storey;
}

GameObject& herosRoom()
{
    const std::string name = hero().model().roomName();
    // On a floor with a single room the stored name lacks the prefix. Asking for the center then
    // finds no such room, and room() gives back the floor itself.
    return room(floor(), name.starts_with("room_") ? roomWordOf(name) : "center");
}

bool isHeroBusy()
{
    return hero().pathfinder->isMoving || hero().isInExchange() || hero().isRunningAway();
}

BaseEnemy* foe()
{
    auto monsters = inHerosRoom<BaseEnemy>();
    // A monster already falling still hangs in the room, but is neither a target nor a sign of a
    // fight.
    std::erase_if(monsters, [](const BaseEnemy* each) { return each->isDead() || each->state() != EnemyState::live; });
    // The least of an empty list is undefined, hence the test first. Of equally weak monsters the
    // first in the room is taken.
    return monsters.empty() ? nullptr : std::ranges::min(monsters, {}, &BaseEnemy::health);
}

std::vector<BaseInteractiveComponent*> things()
{
    auto all = inHerosRoom<BaseInteractiveComponent>();
    std::erase_if(all, [](const BaseInteractiveComponent* thing) {
        return !thing->clickZone || !thing->clickZone->isActive || !thing->clickZone->toShowActionIcon
            || !thing->isActive;
    });
    return all;
}

bool isLiftServing(int floor)
{
    const auto record = Floor::recordOf(floor);
    // The shields must be on without a gap from this floor to the top: for floor 40, one that is
    // off on 45, or has no record, is enough to refuse. Only the floor asked for needs its own
    // lift enabled.
    for (int above = floor; above <= topFloorNumber; ++above) {
        if (const auto passed = Floor::recordOf(above); !passed || !passed->getBool("shield_enabled"))
            return false;
    }
    return record && record->getBool("lift_enabled");
}

ItemConfig item(std::string_view identity)
{
    return InventoryItemsConfigsBase::getI().getConfigForItem(identity);
}

std::vector<ItemConfig> carried(std::string_view type)
{
    std::vector<ItemConfig> items;
    for (const DbObject& row : hero().model().getInventory()) {
        // One entry for each row of the bag, whatever its count.
        if (ItemConfig config = item(row.getDataValue("identity")); config.getDataValue("type") == type)
            items.push_back(std::move(config));
    }
    return items;
}

float damageWith(std::string_view weapon)
{
    const FightRules::DamageRange damage = FightRules::blowRange(weapon);
    // A range of 10 to 20 gives 15.
    return (damage.lowest + damage.highest) / 2;
}

} // namespace vantor::Sight
