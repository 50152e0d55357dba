#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/skeleton/SkeletonPose.h"

namespace vantor {

struct SpriteImage;

/// Plays content/skeletons/<skeleton>.skel. Its fields are `skeleton`, `skin`, `animation`, `loop`, `timeScale` (0
/// holds it still), `isSilhouette` (drawn as one flat shape of `color`, for shadows) and `color`. Disabled, it is
/// neither advanced nor drawn.
class SkeletonAnimation final : public Drawable {
public:
    /// The notices of one playing of one animation. A restart drops their handlers without calling them.
    struct State {
        Event<> onComplete; ///< At the end of every pass.
        Event<> onEnd; ///< After the only pass of an animation that does not loop.
        Event<const std::string&> onEvent;
    };

    State state;
    float timeScale = 1;
    bool loop = false;

    const std::string& skeletonName() const;
    /// Becomes another skeleton, at rest and in its default skin.
    void setSkeleton(std::string_view name);
    std::vector<std::string> animationNames() const;
    /// The default skin comes first.
    std::vector<std::string> skinNames() const;
    bool hasAnimation(std::string_view name) const;

    /// "" when none has been played.
    const std::string& animationName() const;
    /// Starts from the first frame. An unknown name logs a warning and changes nothing.
    void play(std::string_view name, bool isLoop);
    void restart();
    /// Of one pass of the current animation, in seconds.
    float duration() const;
    /// Jumps to that moment of the pass, without raising the events on the way.
    void seek(float seconds);

    const std::string& skin() const;
    /// "" is the default skin. The animation goes on undisturbed.
    void setSkin(std::string_view name);
    /// What the slot shows from now on, through restarts; "" for nothing.
    void setAttachment(std::string_view slot, std::string_view attachment);
    const std::string& attachment(std::string_view slot) const;
    /// The colour and opacity that the slot is drawn with at this moment, its bones' above it included.
    Color tint(std::string_view slot) const;

    void describe(Fields& fields) override;
    void validate() override;
    Rect bounds() const override;
    /// What the slot's attachment covers at this moment, in the object's units; empty while it shows nothing.
    Rect slotBounds(std::string_view slot) const;
    void draw(Painter& painter) override;

private:
    void update() override;
    /// False when a handler has started another playing.
    bool raiseEventsUntil(float moment);

    const SkeletonData& data() const;
    const SkeletonData::Animation* animation() const;
    const SkeletonPose& pose() const;
    int slotIndex(std::string_view slot) const;
    int attachmentOn(int bone) const;
    const SpriteImage* imageOn(int bone) const;
    Rect clipRect(int clip) const;
    /// What the bone's attachment or caption covers, within its clip.
    Rect boneBounds(int bone) const;
    void drawBone(Painter& painter, int bone) const;

    std::string skeleton;
    std::string currentSkin;
    std::string currentAnimation;
    bool isSilhouette = false;
    std::map<int, int> chosenAttachments; ///< By bone.

    float time = 0;
    size_t nextEvent = 0;
    bool isFinished = false;
    unsigned playing = 0; ///< Counts the restarts.

    mutable const SkeletonData* loadedData = nullptr;
    mutable std::optional<SkeletonPose> currentPose; ///< Worked out only when somebody looks.
    mutable std::vector<const SpriteImage*> images; ///< By attachment, in the current skin.
};

} // namespace vantor
