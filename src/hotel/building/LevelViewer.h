#pragma once

#include "engine/scene/Component.h"

namespace vantor {

class Character;

/// Stands in for a moving camera: slides the tower to hold the hero at one height, and turns off the far floors.
class LevelViewer final : public Component {
public:
    /// Where the tower stands while the hero is on the floors beyond the boss.
    static constexpr float levelXBeyondBoss = -2225;

    float levelX = 0;

private:
    void onStart() override;
    void lateUpdate() override;

    void beginFollowing();
    void fitScreen();
    void follow();
    void showNearFloors();
    void deepenFogBelow(GameObject& floor, float heroHeight);
    float baseHeight() const;
    /// How far from the hero a floor stays active.
    float shownRange() const;

    Ref<Character> pers;
    Ref<GameObject> level;
    std::vector<Ref<GameObject>> floors;
    float screenScaleFactor = 1;
    float scrollingCounter = 0;
    float fogAround = 1; // How light the fog is, which sinks while the hero fights.
};

} // namespace vantor
