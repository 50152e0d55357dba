#pragma once

#include "hotel/objects/BaseInteractiveComponent.h"

namespace vantor {

class SkeletonAnimation;

/// A bird that flies in at the window a moment after the hero first enters.
class Bird final : public BaseInteractiveComponent {
public:
    void action() override;
    void listNeeds(ContentNeeds& needs) const override;
    void configurate(const DbObject& dbObject, bool isKnownRoom) override;
    void sleep(bool isSleep) override;

private:
    void createHoverHighlights() override;
    void show();

    Ref<SkeletonAnimation> anim;
};

} // namespace vantor
