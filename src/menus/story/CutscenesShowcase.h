#pragma once

#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/text/Label.h"

namespace vantor {

class UI_PreloadOverlay;

/// Plays the cutscene that CutscenesManager names. After a new game's opening it generates the hotel.
/// Its children are the cutscenes by name, with "_phone" for the framing of a wide screen and "_upright" for a tall
/// one.
class CutscenesShowcase final : public Component {
private:
    void onStart() override;
    void update() override;
    void onApplicationFocus(bool hasFocus) override;

    void play(const std::string& cutscene);
    void onCutsceneEnded();
    void overlayShowed(UI_PreloadOverlay& overlay);
    void onFloorGenerated(int progress);
    /// Back to the menu, with the stored run as it was.
    void generationFailed();
    void loadGameplayScene();

    Ref<SkeletonAnimation> anim;
    Ref<Label> loadingText;
    bool isCanSkip = false;
    bool hasEnded = false;
};

} // namespace vantor
