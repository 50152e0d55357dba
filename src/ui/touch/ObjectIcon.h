#pragma once

#include "engine/scene/Component.h"

namespace vantor {

class RoomObject;

/// A button that stands for something in the hero's room.
class ObjectIcon final : public Component {
public:
    Ref<RoomObject> linkedItem;

    /// Takes that place in the row; the first time, by rising into it.
    void show(Vec3 place);
    void refresh();

private:
    void onCreated() override;
    Routine rise();
    void useItem();

    Vec3 showPosition;
    bool isShowed = false;
};

} // namespace vantor
