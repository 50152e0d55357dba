#pragma once

#include "engine/scene/Component.h"

namespace vantor {

class Sprite;

/// Sets the width of `fill`, a sprite whose pivot is at its left, to a share of `length`.
class ProgressBar final : public Component {
public:
    float value() const { return share; }
    /// Held between 0 and 1.
    void setValue(float value);

    void describe(Fields& fields) override;

private:
    void onCreated() override { setValue(share); }

    Ref<Sprite> fill;
    float length = 100;
    float share = 1;
};

} // namespace vantor
