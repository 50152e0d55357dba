#pragma once

#include "engine/skeleton/SkeletonData.h"
#include "platform/Geometry.h"

namespace vantor {

/// Where every bone of a skeleton is at one moment of an animation.
class SkeletonPose {
public:
    /// Without an animation, the skeleton at rest.
    SkeletonPose(const SkeletonData& data, const SkeletonData::Animation* animation, float time);

    /// From the bone's own units to the figure's, both with y up.
    Affine place(int bone) const;
    /// The same for the drawing that the bone carries.
    Affine attachmentPlace(int bone) const;
    Color tint(int bone) const;
    /// `SkeletonData::none` when the bone shows nothing.
    int attachment(int bone) const;

private:
    void applyKeys(const SkeletonData::Animation& animation, float time);
    void reach(const SkeletonData::Limb& limb);
    Vec2 offset(int bone) const;
    float totalRotation(int bone) const;

    const SkeletonData* data;
    std::vector<SkeletonData::Values> values;
};

} // namespace vantor
