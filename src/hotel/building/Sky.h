#pragma once

#include "engine/scene/Component.h"

namespace vantor {

/// The night behind the tower, which rises slowly as the hero goes down, and the dawn at street level.
class Sky final : public Component {
public:
    void describe(Fields& fields) override;

private:
    void onCreated() override;
    void lateUpdate() override;

    Ref<GameObject> house;
    Ref<GameObject> sunrise;
    Ref<GameObject> firstFloor;
    Ref<GameObject> skyInside;
};

} // namespace vantor
