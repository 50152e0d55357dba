#pragma once

#include "engine/graphics/Animator.h"
#include "engine/text/Label.h"
#include "engine/widgets/ProgressBar.h"

#include <optional>

namespace vantor {

/// One of the hero's two bars, with its number, its icon and the text that floats off it at a change.
class StatGauge final : public Component {
public:
    /// Draws the value and announces how it differs from the last one shown.
    void show(float value, float maximum);
    /// Only draws it.
    void preview(float value, float maximum);

    void describe(Fields& fields) override;

private:
    void announce(float change);
    Routine drift();
    void removeActionText() { actionText->object().setActive(false); }

    Ref<ProgressBar> bar;
    Ref<Label> text;
    Ref<Label> actionText;
    Ref<Animator> icon;
    float direction = 1; ///< 1 for a text that floats up, -1 for down.
    float actionTime = 2;
    std::optional<float> lastValue;
    RoutineHandle mover;
};

} // namespace vantor
