#pragma once

#include "engine/scene/Component.h"

namespace vantor {

/// A press on this object selects its point, and drags `target` by whole units.
class DragHandle final : public Component {
public:
    void describe(Fields& fields) override;

private:
    void onCreated() override;
    Routine drag();

    Ref<GameObject> target;
};

} // namespace vantor
