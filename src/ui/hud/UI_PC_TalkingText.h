#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"

namespace vantor {

/// The hero's speech bubble.
class UI_PC_TalkingText final : public Component {
public:
    void describe(Fields& fields) override;

private:
    void onCreated() override;
    void lateUpdate() override;
    void talk(Object* sender);
    void hide() { graphix->setActive(false); }
    void fitBubble();
    void place();
    Routine type();

    Ref<GameObject> graphix;
    Ref<Sprite> bubble; ///< Holds the text.
    Ref<Label> text;
    Vec2 specialPosition;
    float dy = 0; ///< The hero's height in the tower when he spoke.
};

} // namespace vantor
