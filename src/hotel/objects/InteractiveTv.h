#pragma once

#include "hotel/objects/BaseInteractiveComponent.h"

namespace vantor {

class SkeletonAnimation;

/// A television whose lamp blows the first time the hero walks in.
class InteractiveTv final : public BaseInteractiveComponent {
public:
    void action() override;
    void listNeeds(ContentNeeds& needs) const override;
    void configurate(const DbObject& dbObject, bool isKnownRoom) override;
    void sleep(bool isSleep) override;

private:
    void crashLamp();

    Ref<SkeletonAnimation> tvAnimation;
    bool isLampCrashed = false; ///< Not saved: it blows again after every load.
};

} // namespace vantor
