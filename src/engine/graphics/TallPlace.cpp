#include "engine/graphics/TallPlace.h"

#include "engine/graphics/Sprite.h"

#include <algorithm>

namespace vantor {
namespace {

/// The height of view, in units, from which a window stands upright: room for the upright layouts and the edges'
/// interface above and below them.
constexpr float uprightFrom = 1100;

/// The room it keeps from the window's sides.
constexpr float edge = 8;

} // namespace

void TallPlace::describe(Fields& fields)
{
    fields("offset", offset);
    fields("size", size);
    fields("scale", scale);
    fields("extent", extent);
    fields("middle", middle);
    fields("top", top);
}

bool TallPlace::isUpright()
{
    return View::get().visible().size().y >= uprightFrom;
}

void TallPlace::onCreated()
{
    ownPosition = object().localPosition;
    ownScale = object().localScale;
    if (const auto* sprite = object().get<Sprite>())
        ownSize = sprite->size;
}

void TallPlace::onEnabled()
{
    View::get().onResized.addUnique(this, &TallPlace::place);
    place();
}

void TallPlace::place()
{
    const bool isUpright = TallPlace::isUpright();
    if (auto* sprite = object().get<Sprite>(); sprite && size != Vec2{})
        sprite->size = isUpright ? size : ownSize;
    if (extent == Vec2{}) {
        object().localPosition = ownPosition + (isUpright ? Vec3{offset.x, offset.y, 0} : Vec3{});
        object().localScale = ownScale * (isUpright ? scale : 1);
        return;
    }
    if (!isUpright) {
        object().localPosition = ownPosition;
        object().localScale = ownScale;
        return;
    }
    // What the top corners hold grows with the interface, and the window keeps below it.
    const float growth = View::get().interfaceGrowth();
    Rect room = View::get().visible();
    room.min = room.min + Vec2{edge, edge};
    room.max = room.max - Vec2{edge, edge + top * growth};
    const float scale = std::clamp(std::min(room.size().x / extent.x, room.size().y / extent.y), 0.f, growth);
    object().localScale = ownScale * scale;
    const Vec2 centre = room.center() - middle * scale;
    object().localPosition = {centre.x, centre.y, ownPosition.z};
}

} // namespace vantor
