#include "engine/graphics/CoversView.h"

#include "engine/graphics/Drawable.h"

namespace vantor {
namespace {

/// How much larger than its own scale a side of the picture must be to reach the window's edge: the side from the
/// place out to `reach` must become at least as long as the way from the place to `edge`.
float growthFor(float place, float edge, float reach)
{
    const float needed = edge - place;
    if (reach == 0 || (needed > 0) != (reach > 0))
        return 1;
    return needed / reach;
}

} // namespace

void CoversView::describe(Fields& fields)
{
    fields("size", size);
    fields("keep", keep);
}

void CoversView::onCreated()
{
    ownScale = object().localScale;
    ownPlace = object().localPosition;
}

void CoversView::onEnabled()
{
    View::get().onResized.addUnique(this, &CoversView::fit);
    fit();
}

Rect CoversView::wholeArea() const
{
    if (size != Vec2{})
        return Rect::around({}, size);
    const auto* drawable = object().get<Drawable>();
    return drawable ? drawable->bounds() : Rect{};
}

Rect CoversView::coveredArea() const
{
    const Rect whole = wholeArea();
    const Vec2 place = object().position().xy();
    const Vec2 scale = object().localScale;
    return {place + Vec2{whole.min.x * scale.x, whole.min.y * scale.y},
        place + Vec2{whole.max.x * scale.x, whole.max.y * scale.y}};
}

void CoversView::fit()
{
    const Rect whole = wholeArea();
    if (whole.isEmpty())
        return;
    object().localPosition = ownPlace;
    const Rect window = View::get().visible();
    const Vec2 place = object().position().xy();
    const float growth = std::max({1.f, growthFor(place.x, window.min.x, whole.min.x * ownScale.x),
        growthFor(place.x, window.max.x, whole.max.x * ownScale.x),
        growthFor(place.y, window.min.y, whole.min.y * ownScale.y),
        growthFor(place.y, window.max.y, whole.max.y * ownScale.y)});
    object().localScale = ownScale * growth;
    keepInView(growth);
}

void CoversView::keepInView(float growth)
{
    if (keep == Vec2{})
        return;
    const Rect window = View::get().visible();
    const Rect covered = coveredArea();
    const float scale = ownScale.x * growth;
    const float place = object().position().x;
    const float left = place + keep.x * scale;
    const float right = place + keep.y * scale;
    // Right, or left, by what the span lacks, but never so far that an edge of the picture shows.
    float shift = 0;
    if (right > window.max.x)
        shift = std::max(window.max.x - right, window.max.x - covered.max.x);
    else if (left < window.min.x)
        shift = std::min(window.min.x - left, window.min.x - covered.min.x);
    object().localPosition.x += shift;
}

} // namespace vantor
