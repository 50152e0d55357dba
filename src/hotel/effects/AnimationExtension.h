#pragma once

#include "engine/graphics/Animator.h"

namespace vantor {

/// Removes its object's parent when the Animator beside it has played.
class AnimationExtension final : public Component {
public:
    void destroyAnimation() { object().parent()->destroy(); }

private:
    void onCreated() override { object().require<Animator>().onEnded.add(this, &AnimationExtension::destroyAnimation); }
};

} // namespace vantor
