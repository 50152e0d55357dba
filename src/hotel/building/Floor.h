#pragma once

#include "core/db/DbObject.h"
#include "engine/scene/Component.h"

namespace vantor {

/// One storey: three rooms, or a single one in the lobby and the basement.
class Floor final : public Component {
public:
    int index = 0; ///< The floor's number.
    Ref<GameObject> leftWaypoint;
    Ref<GameObject> rightWaypoint;
    Ref<GameObject> centerWaypoint;
    bool isFirstFloor = false;
    bool isSuperSecretFloor = false;
    Ref<GameObject> noElectricity; ///< The overlay of a floor without power.

    /// The `floors` record of a floor, if there is one.
    static std::optional<DbObject> recordOf(int number);
    /// Whether the object is the lobby or a basement floor.
    static bool isSingleRoom(const GameObject& object);

    /// Locks or unlocks the door of the room "left", "center" or "right".
    void configurateRoom(std::string_view roomWord, bool isLocked);
    /// Null when the floor has no such room.
    GameObject* getWaypointByRoomName(std::string_view roomName) const;
    /// Stores that the hero has seen the room "left", "center" or "right".
    void knownRoom(std::string_view roomWord);
    /// Shows or removes the overlay, as the floor's record has it.
    void checkElectrecity();

    void describe(Fields& fields) override;
};

} // namespace vantor
