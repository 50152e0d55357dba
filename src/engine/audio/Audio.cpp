/*
 * Turns named events into voices: records that age and fade by the frame time, whether or not a
 * mixer plays them. `send` first fades out what the event stops, then begins a playlist or a
 * single voice. `update` moves the voices on, removes the finished ones and starts the playlist's
 * next track when no current one is left. Voices, `playlist` and `lastClips` point at the events
 * inside `bank`, so the bank must not change once it is read.
 */
#include "engine/audio/Audio.h"

#include "engine/Runtime.h"
#include "engine/time/Time.h"
#include "platform/Log.h"
#include "platform/Mixer.h"

namespace vantor {

namespace {

constexpr float shortestFade = 0.08f;
/// A sound longer than this is a recording, not an effect that may be left to ring out.
constexpr float longestEffect = 8;
constexpr int mostVoicesPerEvent = 4;

} // namespace

Audio::Audio()
    : bank(readSoundBank(Runtime::current().options().dataFolder / "audio"))
{
    if (!Runtime::current().options().hasSound)
        return;
    auto candidate = std::make_unique<Mixer>();
    if (candidate->openDevice()) {
        mixer = std::move(candidate);
    } else {
        silentMixer = std::move(candidate);
        logInfo("There is no sound device; the game will be silent");
    }
}

// Defined here because the header only declares `Mixer`, and a `unique_ptr` needs the whole type
// to destroy it.
Audio::~Audio() = default;

Audio& Audio::get()
{
    return service<Audio>();
}

void Audio::send(std::string_view name, const Object* source)
{
    const auto found = bank.find(name);
    if (found == bank.end())
        return logWarning("There is no sound event \"{}\"", name);
    const SoundEvent& event = found->second;
    // Stopping comes before the check for redundancy, which skips ending voices. An effect that
    // stops itself can thus replace its earlier sound.
    stopFor(event, source);
    if (event.isPlaylist)
        startPlaylist(event);
    else if (!isRedundant(event, source))
        start(event, source);
}

void Audio::silence(const Object* source)
{
    for (Voice& voice : voices) {
        // Short effects are left to ring out, and playlist tracks never have `lasts` set.
        if (voice.lasts && voice.source == source)
            voice.fadeOut(voice.event->fade);
    }
}

bool Audio::hasEvent(std::string_view event) const
{
    return bank.contains(event);
}

std::vector<std::string> Audio::eventNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, event] : bank)
        names.push_back(name);
    return names;
}

std::optional<float> Audio::loudnessOf(std::string_view event) const
{
    std::optional<float> loudness;
    for (const Voice& voice : voices) {
        // Several voices of one event count as the loudest of them. A paused voice gives 0, which
        // differs from the empty result for an event with no voice.
        if (voice.event->name == event)
            loudness = std::max(loudness.value_or(0), voice.isPaused ? 0 : gainOf(voice));
    }
    return loudness;
}

float Audio::groupVolume(std::string_view group) const
{
    const auto found = groupVolumes.find(group);
    return found == groupVolumes.end() ? 1 : found->second;
}

void Audio::setGroupVolume(std::string_view group, float volume)
{
    groupVolumes[std::string(group)] = std::clamp(volume, 0.f, 1.f);
}

void Audio::setPlaylistVolume(float volume)
{
    playlistVolume = std::clamp(volume, 0.f, 1.f);
}

void Audio::setPaused(bool isPaused)
{
    // Only the voices that exist now are marked; one started later begins with `isPaused` false
    // and so is heard.
    for (Voice& voice : voices) {
        voice.isPaused = isPaused;
        if (mixer)
            mixer->adjust(voice.id, gainOf(voice), isPaused);
    }
}

void Audio::update()
{
    for (Voice& voice : voices)
        advance(voice);
    // A voice that has faded out may have sound left in its clip, so the mixer is told to stop it.
    // Loops have an infinite length and can leave only by fading.
    std::erase_if(voices, [this](const Voice& voice) {
        const bool hasFaded = voice.isEnding() && voice.fade <= 0;
        if (hasFaded && mixer)
            mixer->stop(voice.id);
        return hasFaded || voice.age >= voice.length;
    });

    // `advance` marks a track as ending once its remaining time is within the fade, so the next
    // one starts while it still sounds: with a fade of 2, a track of 60 seconds overlaps its
    // successor from second 58.
    const auto isCurrentTrack = [this](const Voice& voice) { return voice.event == playlist && !voice.isEnding(); };
    if (playlist && std::ranges::none_of(voices, isCurrentTrack))
        start(*playlist, nullptr);
}

void Audio::stopAll()
{
    constexpr float sceneFade = 0.3f;
    // Without this, `update` would see only ending voices and start the next track.
    playlist = nullptr;
    for (Voice& voice : voices)
        voice.fadeOut(sceneFade);
}

void Audio::Voice::fadeOut(float seconds)
{
    // The steeper rate wins, so a later, gentler request cannot prolong a fade: 2 seconds give
    // -0.5, then 0.5 seconds give -2, and -2 stays. The lower bound also keeps a fade of 0 from
    // dividing by zero; it becomes -12.5 per second.
    fadePerSecond = std::min(fadePerSecond, -1 / std::max(seconds, shortestFade));
    // A paused voice does not advance, so its fade would never run down; at 0 the next `update`
    // removes it.
    if (isPaused)
        fade = 0;
}

void Audio::stopFor(const SoundEvent& event, const Object* source)
{
    // Fading the track alone would not be enough, as `update` would go on to the next one.
    if (playlist && playlist != &event && event.stops(*playlist))
        playlist = nullptr;
    for (Voice& voice : voices) {
        // Playlist tracks are started without a source, so they can be stopped from any source.
        const bool isInReach = event.stopsEverywhere || voice.event->isPlaylist || voice.source == source;
        // Spares a running loop or playlist when its own event is sent again, even if its patterns
        // match its own name.
        const bool isOwnLoop = voice.event == &event && (event.loops || event.isPlaylist);
        if (isInReach && !isOwnLoop && event.stops(*voice.event))
            voice.fadeOut(event.fade);
    }
}

/// A loop is not doubled, and neither is a sound that began in this very frame: it would only be louder.
bool Audio::isRedundant(const SoundEvent& event, const Object* source) const
{
    int count = 0;
    for (const Voice& voice : voices) {
        if (voice.event != &event || voice.isEnding())
            continue;
        // Loops are compared by source, so two objects may each have one. Effects are counted over
        // all sources, and a fifth is refused while four are sounding; ending voices do not count.
        if (event.loops ? voice.source == source : voice.age == 0 || ++count >= mostVoicesPerEvent)
            return true;
    }
    return false;
}

void Audio::startPlaylist(const SoundEvent& event)
{
    if (playlist == &event)
        return;
    for (Voice& voice : voices) {
        if (voice.event->isPlaylist)
            voice.fadeOut(event.fade);
    }
    // Set apart from the voices, so that the playlist outlives each of its tracks.
    playlist = &event;
    start(event, nullptr);
}

void Audio::start(const SoundEvent& event, const Object* source)
{
    if (event.clips.empty())
        return;
    const SoundClip& clip = nextClip(event);
    // A playlist of one track loops without end, so it never reaches the change of tracks in
    // `update`.
    const bool loops = event.loops || (event.isPlaylist && event.clips.size() == 1);
    // An event with a fade of 2 begins at 0 and rises by 0.5 per second; one without begins at
    // full strength with a rate of 0, which does not count as ending.
    const Voice& voice = voices.emplace_back(Voice{.id = ++lastVoiceId,
        .event = &event,
        .source = source,
        .hasSource = source != nullptr,
        .lasts = !event.isPlaylist && (loops || clip.seconds > longestEffect),
        .length = loops ? std::numeric_limits<float>::infinity() : clip.seconds,
        .fade = event.fade > 0 ? 0.f : 1.f,
        .fadePerSecond = event.fade > 0 ? 1 / event.fade : 0});
    // If the clip cannot be played, the failure is logged and the voice stays in the list, timed
    // like any other.
    if (mixer)
        guarded([&] { mixer->play(voice.id, SoundStream(clip.file, loops), gainOf(voice)); });
}

/// A playlist goes on in order from where it was left; variants come at random, but never the same one twice running.
const SoundClip& Audio::nextClip(const SoundEvent& event)
{
    const size_t count = event.clips.size();
    // Starting from the last index makes a playlist begin with track 0. For variants the step is 1
    // plus a draw: with four clips and index 2, draws of 0 to 2 give 3, 0 or 1. The list must not
    // be empty, which `start` has checked.
    size_t& index = lastClips.try_emplace(&event, count - 1).first->second;
    index = (index + 1 + (event.isPlaylist ? 0 : random.next(static_cast<int>(count) - 1))) % count;
    return event.clips[index];
}

void Audio::advance(Voice& voice)
{
    // `source` reads as null once the object is gone; `hasSource` tells that case from a voice
    // that never had one.
    if (voice.lasts && voice.hasSource && !voice.source)
        voice.fadeOut(voice.event->fade);
    if (voice.isPaused)
        return;
    voice.age += Time::delta;
    voice.fade = std::clamp(voice.fade + voice.fadePerSecond * Time::delta, 0.f, 1.f);
    if (voice.event->isPlaylist && voice.length - voice.age <= voice.event->fade)
        voice.fadeOut(voice.event->fade);
    if (mixer)
        mixer->adjust(voice.id, gainOf(voice), false);
}

float Audio::gainOf(const Voice& voice) const
{
    const SoundEvent& event = *voice.event;
    // Playlists follow their own volume and ignore that of their group.
    return event.volume * voice.fade * (event.isPlaylist ? playlistVolume : groupVolume(event.group));
}

} // namespace vantor
