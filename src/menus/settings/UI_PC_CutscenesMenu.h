#pragma once

#include "engine/scene/Component.h"

namespace vantor {

/// The gallery, which plays the cutscenes that have been seen. Each button is named after its cutscene.
class UI_PC_CutscenesMenu final : public Component {
public:
    Event<UI_PC_CutscenesMenu&> onBack_evnt;

private:
    void onCreated() override;
};

} // namespace vantor
