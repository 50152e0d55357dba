#include "hotel/effects/BaseLight.h"

namespace vantor {

void BaseLight::enableItem(bool isOn)
{
    // A fade that is cut short must not leave the light dimmer for good.
    if (fading.isRunning())
        lightItem->intensity = lightStrong;
    fading.stop();
    object().setActive(isOn);
    if (isOn)
        fading = startRoutine(fadeIn());
}

Routine BaseLight::fadeIn()
{
    lightStrong = std::exchange(lightItem->intensity, 0);
    while (lightItem->intensity < lightStrong) {
        co_await nextFrame();
        lightItem->intensity = std::min(lightStrong, lightItem->intensity + lightStrong / inTime * Time::delta);
    }
}

void BaseLight::describe(Fields& fields)
{
    fields("lightItem", lightItem);
    fields("inTime", inTime);
}

} // namespace vantor
