#pragma once

#include "engine/scene/Component.h"

namespace vantor {

/// Lets the UiItem on its object be heard when it is pressed.
class ClickSound final : public Component {
private:
    void onCreated() override;
};

} // namespace vantor
