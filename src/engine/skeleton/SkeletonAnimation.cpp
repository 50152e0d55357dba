/*
 * Plays one named animation of a skeleton and draws its bones with the pictures that the skin and
 * the chosen attachments select. update moves the time on, raises the events it has passed, and
 * then reports completion. Seeking and updating drop the cached pose, which is built again when
 * something next asks for it. Event handlers may start another playing, so the playing counter is
 * compared around the calls to them.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/graphics/Painter.h"
#include "engine/graphics/SpriteLibrary.h"
#include "engine/skeleton/SkeletonLibrary.h"
#include "engine/text/Label.h"

namespace vantor {
namespace {

constexpr int none = SkeletonData::none;

template <class Named>
std::vector<std::string> namesOf(const std::vector<Named>& list)
{
    std::vector<std::string> names;
    names.reserve(list.size());
    for (const Named& each : list)
        names.push_back(each.name);
    return names;
}

const SpriteImage& imageOf(const SkeletonData::Picture& picture, const std::string& skeleton)
{
    const SpriteImage* image = SpriteLibrary::get().find(picture.collection, picture.sprite);
    if (!image)
        throw GameError(fmt::format("{}.skel: there is no sprite {}/{}", skeleton, picture.collection, picture.sprite));
    return *image;
}

} // namespace

const std::string& SkeletonAnimation::skeletonName() const
{
    return skeleton;
}

// The order matters: restart asks for the duration, which loads the new skeleton's data, so the
// old pointer and animation name must be gone by then. Chosen attachments and cached images are
// held by index into the old data and mean nothing in the new.
void SkeletonAnimation::setSkeleton(std::string_view name)
{
    skeleton = name;
    loadedData = nullptr;
    currentAnimation.clear();
    chosenAttachments.clear();
    setSkin("");
    restart();
}

std::vector<std::string> SkeletonAnimation::animationNames() const
{
    return namesOf(data().animations);
}

std::vector<std::string> SkeletonAnimation::skinNames() const
{
    return namesOf(data().skins);
}

bool SkeletonAnimation::hasAnimation(std::string_view name) const
{
    return SkeletonData::indexOf(data().animations, name) != none;
}

const std::string& SkeletonAnimation::animationName() const
{
    return currentAnimation;
}

// An unknown name leaves the current animation running. Playing the current one again starts it
// over.
void SkeletonAnimation::play(std::string_view name, bool isLoop)
{
    if (!hasAnimation(name)) {
        logWarning("The skeleton {} has no animation '{}'", skeleton, name);
        return;
    }
    currentAnimation = name;
    loop = isLoop;
    restart();
}

void SkeletonAnimation::restart()
{
    // Tells update and raiseEventsUntil that a handler has begun a new playing. The handlers
    // belong to one playing and are cleared here, so a caller must add its own after play, not
    // before.
    ++playing;
    state.onComplete.clear();
    state.onEnd.clear();
    state.onEvent.clear();
    seek(0);
}

float SkeletonAnimation::duration() const
{
    return animation() ? animation()->duration : 0;
}

void SkeletonAnimation::seek(float seconds)
{
    time = std::clamp(seconds, 0.f, duration());
    isFinished = false;
    nextEvent = 0;
    // Counting gives an index only because the events are in order of time. Events before the new
    // time are skipped unraised, and one exactly on it is still to come: with events at 0.2, 0.5
    // and 0.9, seeking 0.5 gives 1.
    if (const auto* current = animation())
        nextEvent = std::ranges::count_if(current->events, [&](const auto& event) { return event.time < time; });
    currentPose.reset();
}

const std::string& SkeletonAnimation::skin() const
{
    return currentSkin;
}

void SkeletonAnimation::setSkin(std::string_view name)
{
    if (!name.empty() && SkeletonData::indexOf(data().skins, name) == none) {
        logWarning("The skeleton {} has no skin '{}'", skeleton, name);
        return;
    }
    currentSkin = name;
    // The cached images are those of the skin worn before, so they are looked up again. Chosen
    // attachments stay.
    images.clear();
}

void SkeletonAnimation::setAttachment(std::string_view slot, std::string_view attachment)
{
    const int index = SkeletonData::indexOf(data().attachments, attachment);
    if (index == none && !attachment.empty())
        logWarning("The skeleton {} has no attachment '{}'", skeleton, attachment);
    // An unknown or empty name is stored as none, which hides the slot and does not hand it back
    // to the animation. The choice holds until it is replaced or the skeleton is set.
    chosenAttachments[slotIndex(slot)] = index;
}

const std::string& SkeletonAnimation::attachment(std::string_view slot) const
{
    static const std::string nothing;
    const int index = attachmentOn(slotIndex(slot));
    return index == none ? nothing : data().attachments[index].name;
}

void SkeletonAnimation::describe(Fields& fields)
{
    Drawable::describe(fields);
    fields("skeleton", skeleton);
    fields("skin", currentSkin);
    fields("animation", currentAnimation);
    fields("loop", loop);
    fields("timeScale", timeScale);
    fields("isSilhouette", isSilhouette);
}

void SkeletonAnimation::validate()
{
    // The fields may have written a new skeleton name directly, without setSkeleton, so the data
    // is looked up again.
    loadedData = nullptr;
    if (skeleton.empty())
        return; // A template may leave the skeleton to those made from it.
    if (!currentAnimation.empty() && !animation())
        throw GameError(fmt::format("the skeleton {} has no animation '{}'", skeleton, currentAnimation));
    if (!currentSkin.empty() && SkeletonData::indexOf(data().skins, currentSkin) == none)
        throw GameError(fmt::format("the skeleton {} has no skin '{}'", skeleton, currentSkin));
    // Every copy of a room object checks itself, and they are many.
    SkeletonLibrary& library = SkeletonLibrary::get();
    if (library.hasFoundPictures(skeleton))
        return;
    // Called only for the error that it throws, so that a missing picture shows up here and not in
    // the middle of drawing.
    for (const auto& each : data().attachments)
        imageOf(each.picture, skeleton);
    for (const auto& each : data().skins) {
        for (const auto& [replaced, picture] : each.replacements)
            imageOf(picture, skeleton);
    }
    // Marked only after the last picture is found, so a skeleton with one missing is checked again
    // by the next copy.
    library.setFoundPictures(skeleton);
}

Rect SkeletonAnimation::bounds() const
{
    Rect covered;
    for (int bone = 0; bone < std::ssize(data().bones); ++bone)
        covered = covered.enclosing(boneBounds(bone));
    return covered;
}

Rect SkeletonAnimation::slotBounds(std::string_view slot) const
{
    return boneBounds(slotIndex(slot));
}

// The text of a caption is not measured: its box comes from the width alone, so a width of 200 is
// paired with 100. A picture that is fully transparent does not count. A clip cuts the box down to
// the part that can be seen.
Rect SkeletonAnimation::boneBounds(int bone) const
{
    const SkeletonData::Bone& described = data().bones[bone];
    Rect box;
    if (const auto& caption = described.caption)
        box = pose().place(bone).apply(Rect::around({}, {caption->width, caption->width / 2}));
    else if (const SpriteImage* image = imageOn(bone); image && pose().tint(bone).a > 0)
        box = pose().attachmentPlace(bone).apply(image->bounds);
    return described.clip == none ? box : box.intersection(clipRect(described.clip));
}

void SkeletonAnimation::draw(Painter& painter)
{
    if (isSilhouette)
        painter.beginSilhouette(bounds());
    for (int bone = 0; bone < std::ssize(data().bones); ++bone)
        drawBone(painter, bone);
    if (isSilhouette)
        painter.endSilhouette(color);
}

void SkeletonAnimation::update()
{
    if (isFinished || timeScale <= 0 || currentAnimation.empty())
        return;
    const float length = duration();
    // Kept beyond the end for the wrap below. With a length of 2, a time of 1.9 and a step of 0.3,
    // the events up to 2 are raised first, and then the loop goes on from 0.2. An event at 0.1
    // comes with the next update.
    const float reached = time + Time::delta * timeScale;
    time = std::min(reached, length);
    currentPose.reset();
    if (!raiseEventsUntil(time) || reached < length)
        return;

    // The state is settled before the handlers run, so that a play or seek inside onComplete is
    // not overwritten afterwards.
    isFinished = !loop;
    if (loop) {
        // A length of 0 has no remainder to take, so the time stays at 0. A step over several
        // rounds still completes only once.
        time = length > 0 ? std::fmod(reached, length) : 0;
        nextEvent = 0;
    }
    const unsigned completed = playing;
    state.onComplete.raise();
    // If onComplete has begun another playing, onEnd now belongs to that one and must not be
    // raised.
    if (isFinished && playing == completed)
        state.onEnd.raise();
}

// Says whether the same playing is still on. The counter is checked first in the loop, since after
// a handler has played something else, the events here belong to the old animation.
bool SkeletonAnimation::raiseEventsUntil(float moment)
{
    const unsigned before = playing;
    const auto& events = animation()->events;
    while (playing == before && nextEvent < events.size() && events[nextEvent].time <= moment)
        state.onEvent.raise(events[nextEvent++].name);
    return playing == before;
}

// Loads on first use and then keeps the pointer, so the library must leave loaded data in place.
const SkeletonData& SkeletonAnimation::data() const
{
    if (!loadedData)
        loadedData = &SkeletonLibrary::get().load(skeleton);
    return *loadedData;
}

const SkeletonData::Animation* SkeletonAnimation::animation() const
{
    const int index = SkeletonData::indexOf(data().animations, currentAnimation);
    return index == none ? nullptr : &data().animations[index];
}

// Built at most once between changes of time, however many bones and slots ask for it.
const SkeletonPose& SkeletonAnimation::pose() const
{
    if (!currentPose)
        currentPose.emplace(data(), animation(), time);
    return *currentPose;
}

Color SkeletonAnimation::tint(std::string_view slot) const
{
    return pose().tint(slotIndex(slot));
}

int SkeletonAnimation::slotIndex(std::string_view slot) const
{
    const int index = SkeletonData::indexOf(data().bones, slot);
    if (index == none)
        throw GameError(fmt::format("the skeleton {} has no slot '{}'", skeleton, slot));
    return index;
}

int SkeletonAnimation::attachmentOn(int bone) const
{
    const auto chosen = chosenAttachments.find(bone);
    // A chosen attachment wins over the animation's, even when the choice is none.
    return chosen != chosenAttachments.end() ? chosen->second : pose().attachment(bone);
}

const SpriteImage* SkeletonAnimation::imageOn(int bone) const
{
    const int index = attachmentOn(bone);
    if (index == none)
        return nullptr;
    // Gives the emptied cache one null entry for each attachment; when the size is already right
    // it changes nothing.
    images.resize(data().attachments.size());
    if (!images[index]) {
        // Without a chosen skin the first one is worn, so the data needs at least one. Attachments
        // that the skin does not replace keep their own picture.
        const auto& worn = data().skins[std::max(0, SkeletonData::indexOf(data().skins, currentSkin))].replacements;
        images[index] = &imageOf(worn.contains(index) ? worn.at(index) : data().attachments[index].picture, skeleton);
    }
    return images[index];
}

Rect SkeletonAnimation::clipRect(int clip) const
{
    // The clip's y runs opposite to that of the Rect: x 10, y 20, width 100 and height 50 give the
    // corners (10, -70) and (110, -20), before the bone's place is applied.
    const auto& [bone, x, y, width, height] = data().clips[clip];
    return pose().place(bone).apply(Rect{{x, -y - height}, {x + width, -y}});
}

void SkeletonAnimation::drawBone(Painter& painter, int bone) const
{
    // A silhouette gets the colour once, in endSilhouette, so it is left out of the bones here.
    const Color tint = isSilhouette ? pose().tint(bone) : pose().tint(bone) * color;
    if (tint.a <= 0)
        return;
    // Looked up before the clip is pushed, so that a missing picture throws without leaving a clip
    // behind.
    const SpriteImage* image = imageOn(bone);
    const SkeletonData::Bone& described = data().bones[bone];
    if (described.clip != none)
        painter.pushClip(clipRect(described.clip));
    if (image)
        painter.draw(*image, pose().attachmentPlace(bone), tint, described.isSnapped);
    if (const auto& caption = described.caption) {
        const TextStyle style{.size = caption->size, .width = caption->width};
        painter.drawText(SkeletonLibrary::get().translate(caption->key), style, pose().place(bone), tint);
    }
    if (described.clip != none)
        painter.popClip();
}

} // namespace vantor
