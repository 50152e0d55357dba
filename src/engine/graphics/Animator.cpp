/*
 * Reads a small text script into clips of timed keys and plays one clip at a time on its object.
 * `validate` parses the script, so it must run before `play` can find a clip. Each `update` moves
 * the time on, `pose` samples the channels, and `apply` changes the object by the difference from
 * `applied`, the values it last put there.
 */
#include "engine/graphics/Animator.h"

#include "engine/scene/FieldText.h"

#include <cctype>

namespace vantor {

void Animator::describe(Fields& fields)
{
    fields("text", script);
    fields("play", firstClip);
}

void Animator::validate()
{
    parse();
    if (!firstClip.empty() && std::ranges::count(clips, firstClip, &KeyedClip::name) == 0)
        throw GameError(fmt::format("there is no clip \"{}\"", firstClip));
}

void Animator::parse()
{
    // Points into `clips`, so it is dropped before they are.
    current = nullptr;
    clips.clear();
    // A line that starts with a digit holds keys, any other names a clip: "hop loop; 0 y=0; 0.5
    // y=20" is a looping clip of half a second.
    for (const std::string_view line : FieldText::split(script, "\n;")) {
        const auto words = FieldText::split(line);
        if (!std::isdigit(static_cast<unsigned char>(line.front())))
            clips.push_back({.name = std::string(words.front()), .loops = words.back() == "loop"});
        else if (clips.empty())
            throw GameError("a clip's name comes before its keys");
        else
            parseKeys(clips.back(), words);
    }
}

void Animator::parseKeys(KeyedClip& clip, const std::vector<std::string_view>& words)
{
    constexpr std::array<std::string_view, ChannelCount> channelNames{"x", "y", "rotation", "scale", "alpha"};

    // Each line overwrites the duration, so the last one sets the clip's length, even if it holds
    // a time and no keys. Times must not go backwards, as `sample` searches the keys in order.
    FieldText::read(words.front(), clip.duration);
    for (const std::string_view word : std::span(words).subspan(1)) {
        const size_t equals = word.find('=');
        const auto channel = std::ranges::find(channelNames, word.substr(0, equals));
        // The second test refuses a bare "x": with no equals sign, `substr` returns the whole
        // word, which would match the channel.
        if (channel == channelNames.end() || equals == std::string_view::npos)
            throw GameError(fmt::format("\"{}\" is not a key", word));
        Keyframe& key = clip.keys[channel - channelNames.begin()].emplace_back(Keyframe{clip.duration});
        FieldText::read(word.substr(equals + 1), key.value);
    }
}

void Animator::play(std::string_view clipName)
{
    const auto clip = std::ranges::find(clips, clipName, &KeyedClip::name);
    if (clip == clips.end())
        throw GameError(fmt::format("\"{}\" has no clip \"{}\"", object().path(), clipName));
    current = &*clip;
    time = 0;
    // Shows the first pose at once, without waiting for the next `update`.
    pose();
}

void Animator::onEnabled()
{
    if (!firstClip.empty())
        play(firstClip);
}

void Animator::onDisabled()
{
    current = nullptr;
    // Takes back what the clip added, and leaves any movement by other code.
    apply(rest);
}

void Animator::update()
{
    if (!current)
        return;
    time += Time::delta;
    // Keeps the remainder, so that the loop stays in time: 1.05 in a clip of 1 second goes on at
    // 0.05.
    if (current->loops && time >= current->duration)
        time -= current->duration;
    pose();
    if (!current->loops && time >= current->duration) {
        // Cleared before the event is raised, so that a handler may call `play` without its clip
        // being dropped here.
        current = nullptr;
        onEnded.raise();
    }
}

float Animator::sample(const std::vector<Keyframe>& keys, float time)
{
    // Finds the first key later than `time`; outside the keys the nearest value holds. Where two
    // keys share a time, the search passes both, so the value jumps and the division below is
    // never by zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin())
        return next->value;
    if (next == keys.end())
        return keys.back().value;
    const Keyframe& last = *std::prev(next);
    const float share = (time - last.time) / (next->time - last.time);
    // Eases in and out: a quarter of the way from 0 to 10 gives a weight of 0.0625 * 2.5 = 0.156,
    // hence about 1.56.
    return std::lerp(last.value, next->value, share * share * (3 - 2 * share));
}

void Animator::pose()
{
    Values values = rest;
    for (size_t channel = 0; channel < ChannelCount; ++channel) {
        if (!current->keys[channel].empty())
            values[channel] = sample(current->keys[channel], time);
    }
    apply(values);
}

// By differences, so that other code may place the object while it plays.
void Animator::apply(const Values& values)
{
    constexpr float smallestScale = 0.001f;

    GameObject& target = object();
    // Never 0, because the next call divides by the scale applied here.
    const float scale = std::max(values[Scale], smallestScale);
    target.localPosition.x += values[X] - applied[X];
    target.localPosition.y += values[Y] - applied[Y];
    target.rotation += values[Rotation] - applied[Rotation];
    target.localScale = target.localScale * (scale / applied[Scale]);
    // Opacity is set outright, and only when the clip changes it, so a value set by other code
    // lasts while alpha stands still.
    if (values[Alpha] != applied[Alpha])
        target.opacity = values[Alpha];
    applied = values;
    applied[Scale] = scale;
}

} // namespace vantor
