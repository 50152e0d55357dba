/*
 * Copies the stored levels into the audio engine's volumes, once on creation and again on each
 * UPDATE_SOUND_MANAGER between start and destruction, with two flags choosing which half is
 * applied.
 */
#include "core/services/SoundManagerExtension.h"

#include "core/events/NotificationCenter.h"
#include "core/saves/SettingsManager.h"
#include "engine/audio/Audio.h"

namespace vantor {
namespace {

float volumeOf(int level)
{
    // The cast comes before the division, since whole numbers would give 0 for every level from 0
    // to 99; 70 becomes 0.7.
    return static_cast<float>(level) / 100;
}

} // namespace

void SoundManagerExtension::describe(Fields& fields)
{
    fields("isSoundsRefresh", isSoundsRefresh);
    fields("isMusicRefresh", isMusicRefresh);
}

void SoundManagerExtension::onCreated()
{
    refresh(); // Ahead of every start, where the scene's first sounds play.
}

void SoundManagerExtension::onStart()
{
    listen(Notifications::UPDATE_SOUND_MANAGER, this, &SoundManagerExtension::refresh);
}

void SoundManagerExtension::onDestroyed()
{
    // Names the same notification, object and method as onStart did.
    stopListening(Notifications::UPDATE_SOUND_MANAGER, this, &SoundManagerExtension::refresh);
}

void SoundManagerExtension::refresh()
{
    const SettingsManager& settings = SettingsManager::getI();
    Audio& audio = Audio::get();
    if (isSoundsRefresh) {
        for (const std::string_view group : {"other", "enemies", "hero"})
            audio.setGroupVolume(group, volumeOf(settings.soundsLevel()));
    }
    if (isMusicRefresh) {
        audio.setGroupVolume("tracks", volumeOf(settings.musicLevel()));
        audio.setPlaylistVolume(volumeOf(settings.musicLevel()));
    }
}

} // namespace vantor
