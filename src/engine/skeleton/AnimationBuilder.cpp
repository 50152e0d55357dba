/*
 * Collects key lines, events and waves, which may come in any order of time, and turns the lines
 * into one track for each pair of bone and channel. The sorting in build must come first, because
 * buildTrack looks back at the key before. build moves the animation out, so a builder serves
 * once.
 */
#include "engine/skeleton/AnimationBuilder.h"

#include <algorithm>

namespace vantor {

AnimationBuilder::AnimationBuilder(SkeletonData::Animation animation)
    : animation(std::move(animation))
{
}

void AnimationBuilder::add(KeyLine line)
{
    animation.duration = std::max(animation.duration, line.time);
    lines.push_back(std::move(line));
}

void AnimationBuilder::add(SkeletonData::Cue event)
{
    animation.events.push_back(std::move(event));
}

void AnimationBuilder::add(SkeletonData::Wave wave)
{
    animation.waves.push_back(wave);
}

SkeletonData::Animation AnimationBuilder::build(const std::vector<SkeletonData::Bone>& bones)
{
    // Stable, so that lines of the same time keep the order in which they were added.
    std::ranges::stable_sort(lines, {}, &KeyLine::time);
    std::ranges::stable_sort(animation.events, {}, &SkeletonData::Cue::time);

    std::map<Target, bool> isPosedByTarget;
    for (const KeyLine& line : lines) {
        for (const auto& [target, value] : line.settings)
            isPosedByTarget[target] |= line.isWholePose;
    }
    for (const auto& [target, isPosed] : isPosedByTarget) {
        const auto [bone, channel] = target;
        const float restValue = channel <= SkeletonData::Rotation ? 0 : bones[bone].rest[channel];
        animation.tracks.push_back(buildTrack(target, restValue, isPosed));
    }
    return std::move(animation);
}

SkeletonData::Track AnimationBuilder::buildTrack(Target target, float restValue, bool isPosed) const
{
    const bool isAttachment = target.second == SkeletonData::Attachment;
    std::vector<SkeletonData::Key> keys;
    // Attachments change in steps, so the slot needs a key at 0 to show its rest attachment until
    // the first change.
    if (isAttachment)
        keys.push_back({0, restValue});

    for (const KeyLine& line : lines) {
        const auto setting = line.settings.find(target);
        const bool isNamed = setting != line.settings.end();
        // A whole pose that leaves out a target sends it back to rest, but only if some whole pose
        // names that target. Other lines leave what they do not name alone.
        if (!isNamed && !(isPosed && line.isWholePose))
            continue;
        // A start holds the value before it: after a key of 10 at time 1, a line with start 2,
        // time 3 and value 50 adds 10 at 2 and 50 at 3. A start no later than the last key adds
        // nothing.
        if (line.start && keys.empty())
            keys.push_back({*line.start, restValue});
        else if (line.start && *line.start > keys.back().time)
            keys.push_back({*line.start, keys.back().value});
        const auto easing = isAttachment ? SkeletonData::Easing::Step : line.easing;
        keys.push_back({line.time, isNamed ? setting->second : restValue, easing});
    }
    return {target.first, target.second, std::move(keys)};
}

} // namespace vantor
