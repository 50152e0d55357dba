#pragma once

#include "engine/scene/GameObject.h"

namespace vantor {

/// Shows the floors under the lobby, puts them in their places and joins their waypoints, once the third ending has
/// been seen. Until then they stay hidden beside the lobby, under the names that the scene gave them.
void openBasementIfUnlocked(GameObject& groundFloor);

} // namespace vantor
