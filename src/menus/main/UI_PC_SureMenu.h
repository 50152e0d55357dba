/*
 * Turns clicks on "yes" and "no" into events that carry the menu itself, and leaves closing the
 * window to whoever listens.
 */
#pragma once

#include "engine/widgets/UiItem.h"

namespace vantor {

/// A yes-or-no question.
class UI_PC_SureMenu final : public Component {
public:
    Event<UI_PC_SureMenu&> onYes_evnt;
    Event<UI_PC_SureMenu&> onNo_evnt;

private:
    void onCreated() override
    {
        object().child<UiItem>("yes").onClick.add(this, [this] { onYes_evnt.raise(*this); });
        object().child<UiItem>("no").onClick.add(this, [this] { onNo_evnt.raise(*this); });
    }
};

} // namespace vantor
