#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/graphics/View.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace vantor::layout {

/// The window shapes that the layouts are tried at: the stage's own, two wide and two tall.
inline const PixelSize windowShapes[] = {{1136, 640}, {1920, 1080}, {1024, 768}, {800, 1000}, {600, 1000}};

/// A test's name for the window shape it runs at.
inline std::string shapeName(const testing::TestParamInfo<PixelSize>& info)
{
    return fmt::format("{}x{}", info.param.width, info.param.height);
}

/// Half a unit of give, for edges that meet.
constexpr float slack = 0.5f;

inline std::string show(const Rect& rect)
{
    return fmt::format("({:.1f}, {:.1f})-({:.1f}, {:.1f})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

/// What the object draws itself, in view units; empty for an object that draws nothing.
inline Rect drawn(const GameObject& object)
{
    const auto* look = object.get<Drawable>();
    return look && look->isEnabled() ? object.worldTransform().apply(look->bounds()) : Rect{};
}

/// What the object and every active object under it draw.
inline Rect drawnTree(const GameObject& object)
{
    Rect all = drawn(object);
    for (const GameObject* child : object.children()) {
        if (child->isActive())
            all = all.enclosing(drawnTree(*child));
    }
    return all;
}

/// What the active objects under it draw, but for the one of that name (such as the window's own plate).
inline Rect drawnUnder(const GameObject& object, std::string_view except = "")
{
    Rect all;
    for (const GameObject* child : object.children()) {
        if (child->isActive() && child->name() != except)
            all = all.enclosing(drawnTree(*child));
    }
    return all;
}

/// How far the plate reaches below what stands on it.
inline float emptyBelow(const Rect& contents, const Rect& plate)
{
    return contents.min.y - plate.min.y;
}

inline std::string describe(const GameObject& object, const Rect& rect)
{
    return fmt::format("{} at {}", object.path(), show(rect));
}

/// Whether `inner` lies wholly in `outer`.
inline testing::AssertionResult liesWithin(const Rect& inner, const Rect& outer)
{
    const bool isIn = inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack
        && inner.max.x <= outer.max.x + slack && inner.max.y <= outer.max.y + slack;
    if (isIn)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << show(inner) << " runs out of " << show(outer);
}

/// Whether all that the object draws lies within that other object's drawing (its plate).
inline testing::AssertionResult liesOn(const GameObject& inner, const GameObject& plate)
{
    return liesWithin(drawnTree(inner), drawn(plate)) << " (" << inner.path() << " on " << plate.path() << ")";
}

/// Whether the window shows all that the object draws.
inline testing::AssertionResult isInView(const GameObject& object)
{
    return liesWithin(drawnTree(object), View::get().visible()) << " (" << object.path() << " in the view)";
}

/// Whether two boxes keep apart, or only touch.
inline testing::AssertionResult keepApart(const Rect& first, const Rect& second)
{
    const Vec2 shared = first.intersection(second).size();
    if (shared.x > slack && shared.y > slack)
        return testing::AssertionFailure() << show(first) << " overlaps " << show(second);
    return testing::AssertionSuccess();
}

/// Whether two objects' drawings, with all under them, keep apart.
inline testing::AssertionResult keepApart(const GameObject& first, const GameObject& second)
{
    return keepApart(drawnTree(first), drawnTree(second)) << " (" << first.path() << " and " << second.path() << ")";
}

} // namespace vantor::layout
