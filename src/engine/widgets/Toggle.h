#pragma once

#include "engine/scene/Component.h"

namespace vantor {

/// A check box: a click on its UiItem flips it, and it shows one of two objects.
class Toggle final : public Component {
public:
    /// Only for a click, not for `setOn`.
    Event<Toggle&> onToggle;

    bool isOn() const { return on; }
    void setOn(bool isOn);

    void describe(Fields& fields) override;

private:
    void onCreated() override;
    void flip();

    Ref<GameObject> whenOn;
    Ref<GameObject> whenOff;
    bool on = false;
};

} // namespace vantor
