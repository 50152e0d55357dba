#pragma once

#include "engine/text/Label.h"

namespace vantor {

/// Tells what happened in the night, until any key wakes the hero.
class UI_PC_SleepScreen final : public Component {
public:
    void describe(Fields& fields) override;

private:
    void onEnabled() override;
    void update() override;

    Ref<Label> eventText;
    Ref<Label> lossText; ///< Names what the night took when its own text does not.
};

} // namespace vantor
