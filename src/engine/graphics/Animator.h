#pragma once

#include "engine/scene/Component.h"

namespace vantor {

/// Keyed animations of a plain object, written as the element's text. A clip is a name, `loop` if it does, and keys:
///
///     <Animator play="rise">
///       rise
///         0    y=0  scale=1.4
///         0.2  scale=1  alpha=1
///         1.2  y=40 alpha=0
///     </Animator>
///
/// `x`, `y` and `rotation` are offsets from the object's own; `scale` is a factor; `alpha` sets its opacity.
class Animator final : public Component {
public:
    /// When a clip that does not loop has played.
    Event<> onEnded;

    void play(std::string_view clipName);
    bool isPlaying() const { return current != nullptr; }

    void describe(Fields& fields) override;
    void validate() override;

private:
    enum Channel { X, Y, Rotation, Scale, Alpha, ChannelCount };
    using Values = std::array<float, ChannelCount>;

    struct Keyframe {
        float time = 0;
        float value = 0;
    };

    struct KeyedClip {
        std::string name;
        bool loops = false;
        float duration = 0;
        std::array<std::vector<Keyframe>, ChannelCount> keys;
    };

    static constexpr Values rest{0, 0, 0, 1, 1};

    void onEnabled() override;
    void onDisabled() override;
    void update() override;
    void parse();
    static void parseKeys(KeyedClip& clip, const std::vector<std::string_view>& words);
    static float sample(const std::vector<Keyframe>& keys, float time);
    void pose();
    void apply(const Values& values);

    std::string script;
    std::string firstClip; ///< Played whenever the object becomes active.
    std::vector<KeyedClip> clips;
    const KeyedClip* current = nullptr;
    float time = 0;
    Values applied = rest;
};

} // namespace vantor
