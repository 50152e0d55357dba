#pragma once

#include "hotel/objects/BaseInteractiveComponent.h"

namespace vantor {

class SkeletonAnimation;

/// A tank with one fish left in it.
class Fish final : public BaseInteractiveComponent {
public:
    void action() override;
    void listNeeds(ContentNeeds& needs) const override;
    void configurate(const DbObject& dbObject, bool isKnownRoom) override;
    void checkState() override;

private:
    Ref<SkeletonAnimation> anim;
};

} // namespace vantor
