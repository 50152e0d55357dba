#pragma once

#include "engine/graphics/Sprite.h"

namespace vantor {

/// A glow added to whatever lies behind it.
class Light final : public Sprite {
public:
    float intensity = 1;

    Light() { isAdditive = true; }

    void describe(Fields& fields) override;
    void draw(Painter& painter) override;
};

} // namespace vantor
