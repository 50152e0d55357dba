#pragma once

#include "core/db/DbObject.h"
#include "engine/scene/Component.h"

namespace vantor {

/// Builds the stored tower when the house scene starts, and writes the store to disk whenever play stops.
class GameData final : public Component {
public:
    /// Places one `room_objects` record on a floor, as `placeRoomObject` does.
    GameObject& addRoomObject(
        GameObject& floorObj, const DbObject& objData, int needleIndex, const DbObject* currentFloorData = nullptr);

    /// True once the whole tower stands and the hero has his place.
    bool isReady() const { return ready; }

    /// Installs the answers to `HouseNews`: the quests and the perks hear what the lower folders tell.
    static void tellQuestsAndPerks();

private:
    void onCreated() override;
    void onStart() override;
    void onDestroyed() override;
    void onApplicationPause(bool isPaused) override;
    void onApplicationQuit() override;

    Routine build();
    GameObject& raiseFloor(int number);
    void furnish(GameObject& floor, const DbObject& floorData, const std::vector<DbObject>& objects);
    void placeHero();

    Ref<GameObject> level;
    bool ready = false;
};

} // namespace vantor
