#pragma once

#include "engine/scene/Component.h"

namespace vantor {

/// The hints that point a new player at the first hall, and then at the rooms beside it.
class Teacher final : public Component {
public:
    void describe(Fields& fields) override;

private:
    void onStart() override;
    void onRoomClicked(const GameObject& room);
    void onCenterClicked();
    void onSideClicked();
    void onHeroArrived();
    /// Those that are still due.
    void showHints(bool isShown);
    void showSideHints(bool isShown);
    void removeHints();

    Ref<GameObject> teachCenter;
    Ref<GameObject> teachLeft;
    Ref<GameObject> teachRight;
    bool roomCenterIsClicked = false;
    bool roomSideIsClicked = false;
};

} // namespace vantor
