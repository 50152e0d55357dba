/*
 * Relates the fixed stage, in units with y up, to the window's pixels, with y down. Each result is
 * worked out from the current pixel size when asked for, so only what others have stored needs the
 * resize event.
 */
#include "engine/graphics/View.h"

#include "engine/Runtime.h"

namespace vantor {

View::View()
    : pixels(Runtime::current().options().screen)
{
}

View& View::get()
{
    return service<View>();
}

void View::setScreen(PixelSize size)
{
    // A size of zero would make pixelsPerUnit() zero, and visible() divides by it.
    if (size == pixels || size.width <= 0 || size.height <= 0)
        return;
    pixels = size;
    guarded([this] { onResized.raise(); });
}

float View::pixelsPerUnit() const
{
    // The tighter side decides: 2272 by 1920 pixels gives ratios of 2 and 3, so a unit takes 2
    // pixels and 960 units of height show.
    return std::min(static_cast<float>(pixels.width) / stage.x, static_cast<float>(pixels.height) / stage.y);
}

Rect View::visible() const
{
    const Vec2 size{static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
    return Rect::around(stage * 0.5f, size * (1 / pixelsPerUnit()));
}

Vec2 View::anchor(Anchor anchor) const
{
    const Rect area = visible();
    // In the enum's order of centre, left, right: MiddleLeft is 4, so column 1 and row 1.
    const float columns[] = {area.center().x, area.min.x, area.max.x};
    const float rows[] = {area.min.y, area.center().y, area.max.y};
    const int index = static_cast<int>(anchor);
    return {columns[index % 3], rows[index / 3]};
}

float View::interfaceGrowth(float fromHeight) const
{
    // By no more than the stage's width leaves room for.
    constexpr float most = 1.55f;
    return std::clamp(visible().size().y / fromHeight, 1.f, most);
}

Affine View::toPixels() const
{
    const float scale = pixelsPerUnit();
    const Vec2 topLeft = anchor(Anchor::UpperLeft);
    return {{scale, 0}, {0, -scale}, {-topLeft.x * scale, topLeft.y * scale}};
}

} // namespace vantor
