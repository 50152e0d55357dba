#pragma once

#include "engine/scene/Component.h"

namespace vantor {

class BaseEnemy;
class BaseInteractiveComponent;

/// What a room holds, under its children "enemies" and "items".
class AreaObjects final : public Component {
public:
    /// The live monsters, as they were last counted.
    std::vector<Ref<BaseEnemy>> enemies;

    /// Null when there is no such floor or room.
    static AreaObjects* getAreaByName(std::string_view roomName, std::string_view floorName);
    /// Counts that room's monsters again.
    static bool IsIncludeEnemy(std::string_view roomName, std::string_view floorName);

    /// Counts the live monsters again; true when there is one.
    bool countEnemies();
    /// Shows and wakes the contents, or hides them and puts them to sleep. Items sleep on while a monster lives.
    void setObjectsVisible(bool value);
    /// Drops the room's ties to a monster that has left it.
    void forget(BaseEnemy& enemy);

private:
    void showPowerWarning(bool isShown);
    void setEnemiesVisible(bool value);
    void setItemsVisible(bool value);
    void setOffered(BaseInteractiveComponent& thing, bool isOffered);
    /// Counts the live monsters again and tells the hero of them; true when there is one.
    bool announceEnemies();
    void onEnemyDeath();
    void onNonActive(BaseInteractiveComponent& thing);
    std::vector<GameObject*> contentsOf(std::string_view container) const;
};

} // namespace vantor
