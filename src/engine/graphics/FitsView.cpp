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
    fields("bottom", bottom);
    fields("most", most);
    fields("slides", slides);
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

FitsView::Fit FitsView::fitIn(const Rect& visible) const
{
    const Vec2 size = wholeSize();
    if (size.x <= 0 || size.y <= 0)
        return {};
    const Vec2 place = object().position().xy();
    // What the corners hold grows with the interface.
    const float growth = View::get().interfaceGrowth();
    // The interface along the edges stops growing where the stage's width has no room for more, but a window on its
    // own in the middle may go on growing with the height, as far as its `most`.
    const float largest = std::min(most, std::max(growth, visible.size().y / View::growsFromHeight));
    const float columns = sides * growth;
    const float band = top * growth;
    const float acrossTheWindow = (visible.size().x - 2 * edge) / size.x;
    const float halfHeight = std::min(visible.max.y - place.y, place.y - visible.min.y) - edge;
    const float beside = std::min((visible.size().x - 2 * columns) / size.x, 2 * halfHeight / size.y);
    const float below = std::min(
        acrossTheWindow, 2 * std::min(visible.max.y - band - place.y, place.y - visible.min.y - edge) / size.y);
    const float inPlace = std::clamp(std::max(beside, below), 0.f, largest);
    if (!slides)
        return {inPlace, std::nullopt};

    const float foot = visible.min.y + std::max(edge, bottom * growth);
    const float between = visible.max.y - band - foot;
    const float slid = std::clamp(std::min(acrossTheWindow, between / size.y), 0.f, largest);
    // It leaves the middle only for a clear gain, not for a few per cent.
    constexpr float worthALeave = 1.1f;
    if (slid <= inPlace * worthALeave)
        return {inPlace, std::nullopt};
    return {slid, foot + between / 2};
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
    const Fit chosen = fitIn(View::get().visible());
    object().localScale = ownScale * chosen.growth;
    if (chosen.height)
        object().moveTo({object().position().x, *chosen.height});
}

} // namespace vantor
