#pragma once

#include "engine/scene/GameObject.h"

namespace vantor {

/// Shows the floors under the lobby, puts them in their places and joins their waypoints, once the third ending has
/// been seen. Until then they stay hidden beside the lobby, under the names that the scene gave them.
void openBasementIfUnlocked(GameObject& groundFloor);
/// Whether the third ending has been seen, and so the floors under the lobby are open.
bool isBasementOpen();
/// Whether a floor of that number lies under the lobby.
bool isBasementFloor(int number);

} // namespace vantor
