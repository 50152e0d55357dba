/*
 * Plays a figure's skeleton animation and keeps a connected one, its shadow, in step. Changes of
 * animation, attachment and flip are passed on to the shadow, while changes of skin and pausing
 * act on this skeleton alone. Each update applies the game's speed again and, if position tracking
 * is on, places the shadow.
 */
#include "hotel/effects/BaseSkeletonAnimation.h"

#include "core/catalogs/EnemiesManager.h"
#include "engine/graphics/View.h"
#include "engine/time/Random.h"

namespace vantor {
namespace {

constexpr float shadowLean = 0.07f;

} // namespace

SkeletonAnimation& BaseSkeletonAnimation::getSkeletonAnimation() const
{
    return skeletonAnimation ? *skeletonAnimation : object().require<SkeletonAnimation>();
}

void BaseSkeletonAnimation::changeAnimation(std::string_view name, bool isLoop, bool isHard)
{
    // Comes before the checks below, so the shadow gets the request even if this figure lacks the
    // animation or is already playing it.
    if (connectedAnimation)
        connectedAnimation->changeAnimation(name, isLoop, isHard);
    SkeletonAnimation& skeleton = getSkeletonAnimation();
    if (!skeleton.hasAnimation(name)) {
        logWarning("No animation with name = {} for object with name = {}", name, skeleton.skeletonName());
        return;
    }
    if (skeleton.animationName() == name && !isHard)
        return;
    skeleton.play(name, isLoop);
    // Handlers on the skeleton do not outlast a change of animation, so both are added again after
    // each play.
    skeleton.state.onComplete.add(this, &BaseSkeletonAnimation::passOnFinish);
    skeleton.state.onEvent.add(this, &BaseSkeletonAnimation::passOnEvent);
}

void BaseSkeletonAnimation::changeSkin(std::string_view skinName)
{
    SkeletonAnimation& skeleton = getSkeletonAnimation();
    if (std::ranges::count(skeleton.skinNames(), skinName) > 0)
        skeleton.setSkin(skinName);
    else
        logWarning("No skin with name = {} for object with name = {}", skinName, skeleton.skeletonName());
}

void BaseSkeletonAnimation::randomSkin()
{
    const std::vector<std::string> skins = getSkeletonAnimation().skinNames();
    // Index 0 is left out as the default skin; with one skin or none, nothing changes.
    if (skins.size() > 1)
        changeSkin(skins[Random().next(1, static_cast<int>(skins.size()))]);
}

void BaseSkeletonAnimation::setAttachment(std::string_view slot, std::string_view attachment)
{
    getSkeletonAnimation().setAttachment(slot, attachment);
    if (connectedAnimation)
        connectedAnimation->setAttachment(slot, attachment);
}

void BaseSkeletonAnimation::changeFlipX(bool flipX)
{
    if (std::exchange(isFlippedX, flipX) == flipX)
        return;
    Vec2& scale = object().localScale;
    // Built from absolute values, so the result does not depend on the current sign: an x of -2
    // becomes 2 when unflipped.
    scale = {flipX ? -std::abs(scale.x) : std::abs(scale.x), std::abs(scale.y)};
    if (connectedAnimation)
        connectedAnimation->changeFlipX(flipX);
}

void BaseSkeletonAnimation::pause()
{
    isPaused = true;
    changeTimeScale();
}

void BaseSkeletonAnimation::play()
{
    isPaused = false;
    changeTimeScale();
}

void BaseSkeletonAnimation::changeTimeScale()
{
    // Pausing wins over the game's speed, and resuming takes up the speed of that moment, not the
    // one before the pause.
    getSkeletonAnimation().timeScale = isPaused ? 0 : EnemiesManager::getI().currentGameplaySpeed;
}

void BaseSkeletonAnimation::update()
{
    changeTimeScale();
    if (!connectedAnimation || !isTrackPosition)
        return;
    const float x = object().position().x;
    GameObject& shadow = connectedAnimation->object();
    // A figure 200 to the right of the middle has its shadow 14 to its left; at the middle there
    // is no shift. The shadow keeps its own height.
    shadow.moveTo({x - (x - View::stage.x / 2) * shadowLean, shadow.position().y});
}

void BaseSkeletonAnimation::describe(Fields& fields)
{
    fields("connectedAnimation", connectedAnimation);
    fields("skeletonAnimation", skeletonAnimation);
    fields("isTrackPosition", isTrackPosition);
}

} // namespace vantor
