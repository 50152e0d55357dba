/*
 * Moves a sprite's alpha between zero and a bright target, with a wait before each move.
 */
#include "hotel/effects/AnimatedImageAlpha.h"

namespace vantor {

void AnimatedImageAlpha::onCreated()
{
    if (!image)
        image = object().require<Sprite>();
    lastAlpha = image->color.a;
}

Routine AnimatedImageAlpha::pulse()
{
    while (true) {
        // Zero and a bright target alternate, but a random draw may be 0 as well; the sprite then
        // stays dark for another wait.
        if (lastAlpha != 0)
            lastAlpha = 0;
        else
            lastAlpha = isRandom ? static_cast<float>(rnd.next(toAlphaPercent + 2)) / 100 : 1;
        const bool isRising = lastAlpha != 0;
        co_await waitSeconds(isRising ? delayOnZero : delayOnOne);

        // Alpha is clamped to 1, so a higher target would never be reached and the loop would not
        // end.
        while (isRising ? image->color.a < std::min(lastAlpha, 1.f) : image->color.a > 0) {
            image->color.a = std::clamp(image->color.a + (isRising ? alphaSpeed : -alphaSpeed), 0.f, 1.f);
            co_await nextFrame();
        }
    }
}

void AnimatedImageAlpha::describe(Fields& fields)
{
    fields("image", image);
    fields("alphaSpeed", alphaSpeed);
    fields("toAlphaPercent", toAlphaPercent);
    fields("isRandom", isRandom);
    fields("delayOnZero", delayOnZero);
    fields("delayOnOne", delayOnOne);
}

} // namespace vantor
