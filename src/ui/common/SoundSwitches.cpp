/*
 * Runs two buttons that flip the music and sound levels in the settings between 0 and 100, and the
 * labels that tell their state. A click stores the new level, then applyLevels() announces it and
 * redraws both labels; a change of language redraws them too.
 */
#include "ui/common/SoundSwitches.h"

#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "core/localization/LanguageManager.h"
#include "core/saves/SettingsManager.h"

namespace vantor {
namespace {

constexpr int fullLevel = 100;

// A level other than 100 counts as off: 40 becomes 100, and 100 becomes 0.
int switched(int level)
{
    return level == fullLevel ? 0 : fullLevel;
}

} // namespace

std::string switchText(std::string_view key, bool isOn)
{
    return localize(key) + ": " + localize(isOn ? "on" : "off");
}

void SoundSwitches::describe(Fields& fields)
{
    fields("musicBtn", musicBtn);
    fields("soundsBtn", soundsBtn);
    fields("musicTxt", musicTxt);
    fields("soundsTxt", soundsTxt);
}

void SoundSwitches::onStart()
{
    musicBtn->onClick.add(this, &SoundSwitches::switchMusic);
    soundsBtn->onClick.add(this, &SoundSwitches::switchSounds);
    LanguageManager::Instance().OnChangeLanguage.add(this, &SoundSwitches::refresh);
    refresh();
}

void SoundSwitches::refresh()
{
    musicTxt->text = switchText("Music", SettingsManager::getI().musicLevel() == fullLevel);
    soundsTxt->text = switchText("Sounds", SettingsManager::getI().soundsLevel() == fullLevel);
}

void SoundSwitches::switchMusic()
{
    SettingsManager::getI().setMusicLevel(switched(SettingsManager::getI().musicLevel()));
    applyLevels();
}

void SoundSwitches::switchSounds()
{
    SettingsManager::getI().setSoundsLevel(switched(SettingsManager::getI().soundsLevel()));
    applyLevels();
}

// Call it after the level is stored, so that listeners and the labels read the new one.
void SoundSwitches::applyLevels()
{
    post(Notifications::UPDATE_SOUND_MANAGER, this);
    refresh();
}

} // namespace vantor
