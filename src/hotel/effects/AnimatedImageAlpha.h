#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/time/Random.h"

namespace vantor {

/// Fades a sprite out and in again, for ever.
class AnimatedImageAlpha final : public Component {
public:
    void describe(Fields& fields) override;

private:
    void onCreated() override;
    void onEnabled() override { pulsing = startRoutine(pulse()); }
    void onDisabled() override { pulsing.stop(); }
    Routine pulse();

    Ref<Sprite> image; ///< By default, the one on the same object.
    float alphaSpeed = 1; ///< Per frame.
    int toAlphaPercent = 0; ///< The brightest that a random rise gets.
    bool isRandom = true;
    float delayOnZero = 0;
    float delayOnOne = 0;
    float lastAlpha = 0;
    RoutineHandle pulsing;
    Random rnd;
};

} // namespace vantor
