#pragma once

#include "engine/graphics/Drawable.h"

namespace vantor {

/// Outlines the box that a camera of the given size would see.
class CameraDebug final : public Drawable {
public:
    void describe(Fields& fields) override;
    Rect bounds() const override;
    void draw(Painter& painter) override;

private:
    float resolutionWidth = 0;
    float resolutionHeight = 0;
    Vec3 depth{0, 0, 1500};
};

} // namespace vantor
