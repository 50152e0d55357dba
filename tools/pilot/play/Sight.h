#pragma once

#include "core/catalogs/InventoryItemsConfigsBase.h"
#include "engine/scene/GameObject.h"

namespace vantor {

class BaseEnemy;
class BaseInteractiveComponent;

/// What somebody in front of the screen can tell. The policies learn about the game from here and from its windows.
namespace Sight {

bool isInHouse();
/// The window on top, or null.
GameObject* window();
int floor();
/// The room "left", "center" or "right", or the floor itself where it has only one.
GameObject& room(int floor, std::string_view word);
GameObject& herosRoom();
/// He is walking, trading blows or running away.
bool isHeroBusy();
/// The weakest monster that stands in his room, or null.
BaseEnemy* foe();
/// What has a marker in his room: furniture, corpses and the like.
std::vector<BaseInteractiveComponent*> things();
/// Whether the lift's panel would offer this floor.
bool isLiftServing(int floor);

ItemConfig item(std::string_view identity);
/// The bag's items of one type.
std::vector<ItemConfig> carried(std::string_view type);
/// Of an average blow, in his hands.
float damageWith(std::string_view weapon);

} // namespace Sight
} // namespace vantor
