/*
 * Joins boxes, and builds, applies, inverts and chains 2D transforms kept as two axes and an
 * origin.
 */
#include "platform/Geometry.h"

#include <numbers>

namespace vantor {

Rect Rect::enclosing(const Rect& other) const
{
    if (isEmpty() || other.isEmpty())
        return isEmpty() ? other : *this;
    return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
        {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
}

Affine Affine::placing(Vec2 position, float degrees, Vec2 scale)
{
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    // At 90 degrees this is (0, 1), and the y axis becomes (-1, 0).
    const Vec2 along{std::cos(radians), std::sin(radians)};
    return {along * scale.x, Vec2{-along.y, along.x} * scale.y, position};
}

Rect Affine::apply(const Rect& rect) const
{
    const Vec2 size = rect.size();
    // Absolute values add up each axis's reach whatever its sign: a 4 by 2 box turned by 90
    // degrees becomes about 2 by 4.
    return Rect::around(apply(rect.center()),
        {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
            std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
}

Affine Affine::inverse() const
{
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    // A transform that flattens everything has no inverse; the identity stands in.
    if (determinant == 0)
        return {};
    Affine result{Vec2{yAxis.y, -xAxis.y} * (1 / determinant), Vec2{-yAxis.x, xAxis.x} * (1 / determinant), {}};
    // The origin is still zero here, so `apply` only turns and scales.
    result.origin = result.apply(origin) * -1;
    return result;
}

Affine Affine::operator*(const Affine& inner) const
{
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
        apply(inner.origin)};
}

} // namespace vantor
