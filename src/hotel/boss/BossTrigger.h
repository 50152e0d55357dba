#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace vantor {

/// One of the three spots of the boss's room. Its object also has a Trigger.
class BossTrigger final : public Component {
public:
    Event<BossTrigger&> onCharHere_evnt;

private:
    void onCreated() override;
};

} // namespace vantor
