#pragma once

#include "engine/skeleton/SkeletonAnimation.h"

namespace vantor {

/// How the game plays a figure: in step with its shadow and at the game's speed. Unlike those put straight on a
/// skeleton, handlers of its two events stay from one animation to the next.
class BaseSkeletonAnimation final : public Component {
public:
    /// The animation that is playing already goes on undisturbed, unless `isHard`.
    void changeAnimation(std::string_view name, bool isLoop, bool isHard = false);
    const std::string& animationName() const { return getSkeletonAnimation().animationName(); }
    const std::string& skin() const { return getSkeletonAnimation().skin(); }
    void changeSkin(std::string_view skinName);
    /// Any but the default skin, if there are others.
    void randomSkin();
    /// On the shadow too; "" for nothing.
    void setAttachment(std::string_view slot, std::string_view attachment);
    void changeFlipX(bool flipX);
    void pause();
    void play();
    SkeletonAnimation& getSkeletonAnimation() const;

    void describe(Fields& fields) override;

    Ref<BaseSkeletonAnimation> connectedAnimation; ///< The shadow.
    Event<> onAnimationFinished_evnt; ///< At the end of every pass.
    Event<const std::string&> onAnimationEvent_evnt;
    bool isFlippedX = false;

private:
    void update() override;
    void changeTimeScale();
    void passOnFinish() { onAnimationFinished_evnt.raise(); }
    void passOnEvent(const std::string& name) { onAnimationEvent_evnt.raise(name); }

    Ref<SkeletonAnimation> skeletonAnimation; ///< By default, the one on the same object.
    bool isTrackPosition = false; ///< The shadow leans towards the middle of the screen.
    bool isPaused = false;
};

} // namespace vantor
