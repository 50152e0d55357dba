#pragma once

#include "engine/graphics/Animator.h"

namespace vantor {

/// A damage number, which removes itself when the Animator of its child "text" has played.
class AttackDamageAnimatedText final : public Component {
public:
    void onAnimationEnded() { object().destroy(); }

private:
    void onCreated() override
    {
        object().child<Animator>("text").onEnded.add(this, &AttackDamageAnimatedText::onAnimationEnded);
    }
};

} // namespace vantor
