#pragma once

#include "engine/graphics/Animator.h"
#include "engine/text/Label.h"

#include <deque>

namespace vantor {

/// The desktop's notice of an achievement first unlocked: a plate that comes down at the top of the window, names
/// the achievement and goes again, one after another, in every scene. It takes no clicks and stops nothing.
class AchievementNotice final : public Component {
public:
    void describe(Fields& fields) override;

private:
    void onCreated() override;
    void onEnabled() override;
    void queue(std::string key);
    void showNext();
    void placePlate();

    Ref<GameObject> plate;
    Ref<Animator> animator;
    Ref<Label> name;
    std::deque<std::string> waiting;
    Vec3 platePlace; ///< Under the top edge's middle, where most scenes leave room.
};

} // namespace vantor
