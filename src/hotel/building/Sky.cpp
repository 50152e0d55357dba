/*
 * Offsets the inner sky by a small share of the house's height and keeps the sunrise level with
 * the first floor.
 */
#include "hotel/building/Sky.h"

namespace vantor {

namespace {

constexpr float parallax = 0.05f;
constexpr float highestSky = 1770;

} // namespace

void Sky::onCreated()
{
    skyInside = object().child("sky_inside");
}

void Sky::lateUpdate()
{
    const float rise = std::max(0.f, house->position().y * parallax);
    // A house at y 2000 gives a rise of 100, unless that would lift the sky past 1770.
    skyInside->localPosition.y = std::min(rise, highestSky - object().position().y);
    sunrise->moveTo({sunrise->position().x, firstFloor->position().y});
}

void Sky::describe(Fields& fields)
{
    fields("house", house);
    fields("sunrise", sunrise);
    fields("firstFloor", firstFloor);
}

} // namespace vantor
