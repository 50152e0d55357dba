#pragma once

#include "engine/widgets/Toggle.h"
#include "hotel/effects/UI_PC_ClickZone.h"
#include "ui/common/SoundSwitches.h"

namespace vantor {

/// The pause menu.
class UI_PC_GameplaySystemMenu final : public SoundSwitches, public MarkersChoice {
public:
    void InitializeSpeed();

    void describe(Fields& fields) override;

private:
    void onStart() override;
    void onEnabled() override;
    void fitHeight(bool showsSpeed);
    void switchMarkers();
    void toMainMenu();

    Ref<GameObject> controls;
    Ref<UiItem> resumeButton;
    Ref<UiItem> toMainMenuButton;
    Ref<Toggle> markersCheckbox;
    float heightCut = 0; ///< What the window has lost of its height in the scene.
};

} // namespace vantor
