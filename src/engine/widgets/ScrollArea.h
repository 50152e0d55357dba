#pragma once

#include "engine/scene/Component.h"

namespace vantor {

/// Raises `content` by wheel or drag, on its own collider or on any under it, or by its scrollbar.
/// A Clip beside it hides the overflow.
class ScrollArea final : public Component {
public:
    Ref<GameObject> content;
    /// It scrolls by what `contentLength` has over this.
    float visibleLength = 0;

    float contentLength() const { return length; }
    void setContentLength(float contentLength);
    float offset() const { return scrolled; }
    /// 0 is the top.
    void scrollTo(float offset);
    float range() const { return std::max(0.f, length - visibleLength); }

    void describe(Fields& fields) override;

private:
    void onCreated() override;
    void makeScrollbarDraggable();
    Routine followPointer();

    Ref<GameObject> scrollbar; ///< Optional; shown only while there is something to scroll.
    Ref<GameObject> thumb; ///< Optional; slides down from local y 0 by up to `thumbTravel`.
    float thumbTravel = 0;
    float length = 0;
    float scrolled = 0;
};

} // namespace vantor
