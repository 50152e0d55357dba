#pragma once

#include "engine/scene/Component.h"

namespace vantor {

class BoxCollider;

/// Something that the pointer can press, through the BoxCollider on the same object.
class UiItem final : public Component {
public:
    Event<UiItem&> onDown;
    /// The press has ended, wherever the pointer is by then. For what lasts only while it is held.
    Event<UiItem&> onUp;
    /// Pressed and released on the item, without scrolling: what a button acts on.
    Event<UiItem&> onClick;
    Event<UiItem&> onHoverOver;
    Event<UiItem&> onHoverOut;

    bool isHoverEnabled = true;

    bool isHovered() const;
    BoxCollider& collider() const;
    /// Turns the collider on or off.
    void setClickable(bool isClickable);
    bool isClickable() const;

    void describe(Fields& fields) override;
};

} // namespace vantor
