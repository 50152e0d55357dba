/*
 * Adds the markers switch and the close button to what SoundSwitches sets up.
 */
#include "menus/settings/UI_PC_PrefsMenu.h"

#include "core/events/NotificationCenter.h"
#include "core/saves/SettingsManager.h"
#include "engine/widgets/Toggle.h"

namespace vantor {

void UI_PC_PrefsMenu::onStart()
{
    SoundSwitches::onStart();
    auto& markersCheckbox = object().child<Toggle>("markers");
    // Set before the handler is added, so that showing the stored value does not write it back.
    markersCheckbox.setOn(SettingsManager::getI().markers());
    markersCheckbox.onToggle.add(this, [](Toggle& box) { SettingsManager::getI().setMarkers(box.isOn()); });
    object().child<UiItem>("close").onClick.add(this, [this] { onClose_evnt.raise(*this); });
    post(Notifications::UPDATE_SOUND_MANAGER, this);
}

} // namespace vantor
