#pragma once

#include "engine/scene/Component.h"

namespace vantor {

/// A rectangle on an object: what colliders, triggers and clips have in common.
class Box : public Component {
public:
    Vec3 center;
    Vec2 size;

    void describe(Fields& fields) override;
    Rect worldBounds() const;
    /// Takes the centre and size of the picture on the same object, if there is one.
    void fitToPicture();

protected:
    /// A box that was given no size fits its picture.
    void onCreated() override;
};

} // namespace vantor
