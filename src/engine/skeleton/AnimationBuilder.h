#pragma once

#include "engine/skeleton/SkeletonData.h"

namespace vantor {

/// Turns the key lines of one animation into a track for each value that they touch.
class AnimationBuilder {
public:
    using Target = std::pair<int, SkeletonData::Channel>;
    using Settings = std::map<Target, float>;

    struct KeyLine {
        std::optional<float> start; ///< Until then the values stay as the key before left them.
        float time = 0;
        SkeletonData::Easing easing = SkeletonData::Easing::Smooth;
        bool isWholePose = false;
        Settings settings;
    };

    explicit AnimationBuilder(SkeletonData::Animation animation);

    void add(KeyLine line);
    void add(SkeletonData::Cue event);
    void add(SkeletonData::Wave wave);
    SkeletonData::Animation build(const std::vector<SkeletonData::Bone>& bones);

private:
    SkeletonData::Track buildTrack(Target target, float restValue, bool isPosed) const;

    SkeletonData::Animation animation;
    std::vector<KeyLine> lines;
};

} // namespace vantor
