#pragma once

#include "engine/graphics/Light.h"

namespace vantor {

/// A light that fades in when it is switched on.
class BaseLight final : public Component {
public:
    void enableItem(bool isOn);
    void describe(Fields& fields) override;

private:
    Routine fadeIn();

    Ref<Light> lightItem;
    float lightStrong = 0;
    float inTime = 0.2f;
    RoutineHandle fading;
};

} // namespace vantor
