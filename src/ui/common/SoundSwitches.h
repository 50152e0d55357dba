#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/UiItem.h"

namespace vantor {

/// The two buttons, in the pause menu and in the settings, that turn the music and the sounds on and off.
class SoundSwitches : public Component {
public:
    void describe(Fields& fields) override;

protected:
    void onStart() override;

private:
    void refresh();
    void switchMusic();
    void switchSounds();
    void applyLevels();

    Ref<UiItem> musicBtn;
    Ref<UiItem> soundsBtn;
    Ref<Label> musicTxt;
    Ref<Label> soundsTxt;
};

/// Such as "Music: on", in the player's language.
std::string switchText(std::string_view key, bool isOn);

} // namespace vantor
