/*
 * Scales a wall shadow by a fixed factor per frame, so equal frame counts give equal ratios
 * whatever the size.
 */
#include "hotel/effects/WallShadow.h"

namespace vantor::WallShadow {

Routine grow(Ref<GameObject> shadow)
{
    constexpr float growthPerFrame = 1.01f;
    shadow->setActive(true);
    if (shadow->localScale.y < 1)
        shadow->localScale = {std::copysign(smallestScale, shadow->localScale.x), smallestScale};
    // From 0.75 it takes 29 frames to reach 1; the shadow is checked again after each wait.
    while (shadow && shadow->localScale.y < 1) {
        shadow->localScale = shadow->localScale * growthPerFrame;
        co_await nextFrame();
    }
}

float shrink(GameObject& shadow)
{
    constexpr float shrinkagePerFrame = 0.99f;
    shadow.localScale = shadow.localScale * shrinkagePerFrame;
    return shadow.localScale.y;
}

} // namespace vantor::WallShadow
