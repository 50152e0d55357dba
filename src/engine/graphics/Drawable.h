#pragma once

#include "engine/scene/Component.h"

namespace vantor {

class Painter;

/// A component with a look. Drawn far to near by its object's depth, and in tree order among equals.
class Drawable : public Component {
public:
    Color color;

    void describe(Fields& fields) override { fields("color", color); }
    /// What it covers, in its object's own units.
    virtual Rect bounds() const = 0;
    virtual void draw(Painter& painter) = 0;
};

} // namespace vantor
