#pragma once

#include "engine/scene/Component.h"

namespace vantor {

class Sprite;

/// The picture of something placed in a room. While it is disabled, the room offers no icon for its object.
class RoomObject : public Component {
public:
    std::string iconName;
    Ref<GameObject> existIcon; ///< The touch layout's icon for this object.
    std::string interactiveComponentClass;
    /// Its template leaves the picture to the kind: the sprite of the object's name.
    bool isPictureOfItsName = false;
    Ref<Sprite> sprite; ///< Null for an object that is drawn by a skeleton.

    virtual void configurate();
    virtual void changeGraphix(std::string_view spriteName);

    void describe(Fields& fields) override;

protected:
    void onCreated() override { configurate(); }
};

} // namespace vantor
