/*
 * Works out a whole pose in the constructor: rest values first, then tracks and waves, and last
 * the limbs, which need the keyed positions. After that the methods only read `values`, and find a
 * placement by walking up the parents. The values measure y downwards and angles clockwise, while
 * placements have y up, hence the changed signs in offsetOf() and placeOf().
 */
#include "engine/skeleton/SkeletonPose.h"

#include <numbers>

namespace vantor {
namespace {

using Data = SkeletonData;

constexpr float pi = std::numbers::pi_v<float>;

float ease(Data::Easing easing, float t)
{
    constexpr float overshoot = 1.7f;
    const float left = 1 - t;
    switch (easing) {
    case Data::Easing::Smooth:
        return t * t * (3 - 2 * t);
    case Data::Easing::In:
        return t * t;
    case Data::Easing::Out:
        return 1 - left * left;
    case Data::Easing::Back:
        // Runs past the goal and returns: 0 at the start, 1.0875 half way, 1 at the end.
        return 1 + left * left * (overshoot - (overshoot + 1) * left);
    case Data::Easing::Step:
        // Holds the old value until the next key's time, when that key becomes the last one
        // passed.
        return 0;
    case Data::Easing::Linear:
        break;
    }
    return t;
}

float valueAt(const std::vector<Data::Key>& keys, float time)
{
    const auto next = std::ranges::upper_bound(keys, time, {}, &Data::Key::time);
    // There must be at least one key, in order of time. Before the first its value holds, after
    // the last the last one's. In between, `next` is strictly later than `last`, so the division
    // is sound.
    if (next == keys.begin())
        return next->value;
    const Data::Key& last = *std::prev(next);
    if (next == keys.end())
        return last.value;
    return std::lerp(last.value, next->value, ease(next->easing, (time - last.time) / (next->time - last.time)));
}

Vec2 offsetOf(const Data::Values& values)
{
    return {values[Data::X], -values[Data::Y]};
}

Affine placeOf(const Data::Values& values)
{
    return Affine::placing(offsetOf(values), -values[Data::Rotation], {values[Data::ScaleX], values[Data::ScaleY]});
}

Affine restPlace(const Data& data, int bone)
{
    return bone == Data::none ? Affine{} : restPlace(data, data.bones[bone].parent) * placeOf(data.bones[bone].rest);
}

float clockwiseDegrees(Vec2 direction)
{
    return -std::atan2(direction.y, direction.x) * 180 / pi;
}

/// The angle, in degrees, between the sides `a` and `b` of a triangle; flat when it cannot close.
float cornerAngle(float a, float b, float opposite)
{
    if (a * b == 0)
        return 0;
    // Sides 3 and 4 opposite 5 give 90. The clamp turns a triangle that cannot close into 0 or
    // 180.
    return std::acos(std::clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1.f, 1.f)) * 180 / pi;
}

} // namespace

SkeletonPose::SkeletonPose(const SkeletonData& data, const SkeletonData::Animation* animation, float time)
    : data(&data)
{
    for (const Data::Bone& bone : data.bones)
        values.push_back(bone.rest);
    if (animation)
        applyKeys(*animation, time);
    for (const Data::Limb& limb : data.limbs)
        reach(limb);
}

Affine SkeletonPose::place(int bone) const
{
    return bone == Data::none ? Affine{} : place(data->bones[bone].parent) * placeOf(values[bone]);
}

Affine SkeletonPose::attachmentPlace(int bone) const
{
    // Only x changes its sign, because pivotY is measured downwards.
    return place(bone) * Affine{.origin = {-data->bones[bone].pivotX, data->bones[bone].pivotY}};
}

Color SkeletonPose::tint(int bone) const
{
    if (bone == Data::none)
        return {};
    // Waves and the Back easing can leave the range of 0 to 1.
    const auto channel = [&](Data::Channel which) { return std::clamp(values[bone][which], 0.f, 1.f); };
    const Color own{channel(Data::Red), channel(Data::Green), channel(Data::Blue), channel(Data::Alpha)};
    return tint(data->bones[bone].parent) * own;
}

int SkeletonPose::attachment(int bone) const
{
    return static_cast<int>(values[bone][Data::Attachment]);
}

void SkeletonPose::applyKeys(const SkeletonData::Animation& animation, float time)
{
    for (const Data::Track& track : animation.tracks) {
        float& value = values[track.bone][track.channel];
        // With a rest rotation of 30, a key of 10 gives 40; a scale key of 2 gives just 2.
        value = valueAt(track.keys, time) + (track.channel <= Data::Rotation ? value : 0);
    }
    // After the tracks, which would overwrite a wave on scale or alpha.
    for (const Data::Wave& wave : animation.waves)
        values[wave.bone][wave.channel] += wave.amplitude * std::sin(2 * pi * (time / wave.period + wave.phase));
}

void SkeletonPose::reach(const SkeletonData::Limb& limb)
{
    const int lower = data->bones[limb.end].parent;
    const int upper = data->bones[lower].parent;
    const Vec2 upperSpan = offset(lower);
    const Vec2 lowerSpan = offsetOf(data->bones[limb.end].rest);

    const Vec2 atRest = restPlace(*data, limb.anchor).inverse().apply(restPlace(*data, limb.end).origin);
    // The end's resting place as seen from the anchor, plus its keyed move, carried along to where
    // the anchor is now.
    const Vec2 target = place(limb.anchor).apply(atRest + offset(limb.end) - lowerSpan);
    const Vec2 toTarget = place(data->bones[upper].parent).inverse().apply(target) - offset(upper);

    // Keeps the limb bending to the side that its offsets describe, 1 being clockwise; a straight
    // one gets -1.
    const float bend = upperSpan.x * lowerSpan.y < upperSpan.y * lowerSpan.x ? 1 : -1;
    const float swing = cornerAngle(upperSpan.length(), toTarget.length(), lowerSpan.length());
    // Zero is a straight limb: lengths 3 and 4 with the target 5 away fold by 90, and from 7 on by
    // 0.
    const float fold = 180 - cornerAngle(upperSpan.length(), lowerSpan.length(), toTarget.length());
    // Replaces any keyed rotation of the two bones.
    values[upper][Data::Rotation] = clockwiseDegrees(toTarget) - bend * swing - clockwiseDegrees(upperSpan);
    values[lower][Data::Rotation] = clockwiseDegrees(upperSpan) + bend * fold - clockwiseDegrees(lowerSpan);

    // The end stays on its limb even when the target is out of reach, and turns with the anchor alone.
    values[limb.end][Data::X] = lowerSpan.x;
    values[limb.end][Data::Y] = -lowerSpan.y;
    // Needs the new rotations above: with the anchor at 0, the lower bone at 50 and a key of 10,
    // this gives -40, so 10 in total.
    values[limb.end][Data::Rotation] += totalRotation(limb.anchor) - totalRotation(lower);
}

Vec2 SkeletonPose::offset(int bone) const
{
    return offsetOf(values[bone]);
}

float SkeletonPose::totalRotation(int bone) const
{
    return bone == Data::none ? 0 : values[bone][Data::Rotation] + totalRotation(data->bones[bone].parent);
}

} // namespace vantor
