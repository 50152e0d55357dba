#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"

namespace vantor {

namespace UI_PreloadOverlayTypes {

constexpr std::string_view LOADING = "loading";
constexpr std::string_view SLEEP = "sleep";
constexpr std::string_view DEATH = "death";

} // namespace UI_PreloadOverlayTypes

/// Fades the screen to black, and then fades in the picture for loading or for sleep.
class UI_PreloadOverlay final : public Component {
public:
    /// The overlay that is showing, or a new one.
    static UI_PreloadOverlay& add(std::string_view type);

    void showBlack();
    void showLoading() { showBlack(); }

    void describe(Fields& fields) override;

    Event<UI_PreloadOverlay&> onShowed_evnt;
    /// While anybody listens to this, the overlay stays black.
    Event<UI_PreloadOverlay&> onBlackShowed_evnt;
    Ref<Label> loadingText;

private:
    Routine animation();
    /// One frame of a fade; true once the sprite is opaque.
    bool fadeIn(Sprite& sprite) const;

    Ref<Sprite> blackLayer;
    float animationSpeed = 0.03f;
    std::string type;
    RoutineHandle fade;
};

} // namespace vantor
