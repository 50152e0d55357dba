#include "engine/graphics/FitsView.h"

#include "engine/graphics/Drawable.h"

namespace vantor {
namespace {

/// The room it keeps from the window's edges, so that its frame never touches them.
constexpr float edge = 8;

} // namespace

void FitsView::describe(Fields& fields)
{
    fields("size", size);
    fields("sides", sides);
    fields("top", top);
    fields("most", most);
}

void FitsView::onCreated()
{
    ownScale = object().localScale;
}

void FitsView::onEnabled()
{
    View::get().onResized.addUnique(this, &FitsView::fit);
    fit();
}

float FitsView::growthIn(const Rect& visible) const
{
    const Vec2 size = wholeSize();
    if (size.x <= 0 || size.y <= 0)
        return 1;
    const Vec2 place = object().position().xy();
    // What the corners hold grows with the interface.
    const float growth = View::get().interfaceGrowth();
    const float columns = sides * growth;
    const float band = top * growth;
    const float halfHeight = std::min(visible.max.y - place.y, place.y - visible.min.y) - edge;
    const float beside = std::min((visible.size().x - 2 * columns) / size.x, 2 * halfHeight / size.y);
    const float below = std::min((visible.size().x - 2 * edge) / size.x,
        2 * std::min(visible.max.y - band - place.y, place.y - visible.min.y - edge) / size.y);
    return std::clamp(std::max(beside, below), 0.f, std::min(most, growth));
}

Vec2 FitsView::wholeSize() const
{
    if (size != Vec2{})
        return size;
    const auto* drawable = object().get<Drawable>();
    return drawable ? drawable->bounds().size() : Vec2{};
}

void FitsView::fit()
{
    object().localScale = ownScale * growthIn(View::get().visible());
}

} // namespace vantor
