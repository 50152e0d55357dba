/*
 * Draws a sprite with its opacity scaled by an intensity clamped to 0 to 1.
 */
#include "engine/graphics/Light.h"

namespace vantor {

void Light::describe(Fields& fields)
{
    Sprite::describe(fields);
    fields("intensity", intensity);
}

void Light::draw(Painter& painter)
{
    const Color tint = color;
    color.a *= std::clamp(intensity, 0.f, 1.f);
    Sprite::draw(painter);
    // Put back, or a dim light would fade further with each draw.
    color = tint;
}

} // namespace vantor
