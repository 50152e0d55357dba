/*
 * Fades a black layer in and then the picture group named by type, one step a frame. add() reuses
 * an overlay found by name and starts the fade itself for loading and sleep; for other types the
 * caller has to call showBlack(). Each showBlack() stops the running fade and begins again from
 * clear.
 */
#include "ui/common/UI_PreloadOverlay.h"

#include "engine/scene/Scenes.h"

namespace vantor {

UI_PreloadOverlay& UI_PreloadOverlay::add(std::string_view type)
{
    constexpr std::string_view overlayName = "preload_overlay";

    GameObject* object = Scenes::find(overlayName);
    if (!object)
        object = &Scenes::instantiate("UI/ui_pc_preload_overlay", nullptr, overlayName);
    auto& overlay = object->require<UI_PreloadOverlay>();
    overlay.type = type;
    if (type == UI_PreloadOverlayTypes::LOADING || type == UI_PreloadOverlayTypes::SLEEP)
        overlay.showBlack();
    return overlay;
}

void UI_PreloadOverlay::describe(Fields& fields)
{
    fields("blackLayer", blackLayer);
    fields("loadingText", loadingText);
    fields("animationSpeed", animationSpeed);
}

void UI_PreloadOverlay::showBlack()
{
    fade.stop();
    fade = startRoutine(animation());
}

bool UI_PreloadOverlay::fadeIn(Sprite& sprite) const
{
    // At the default speed of 0.03 a fade takes 34 steps, and the cap keeps alpha from passing 1.
    sprite.color.a = std::min(1.f, sprite.color.a + animationSpeed);
    return sprite.color.a >= 1;
}

Routine UI_PreloadOverlay::animation()
{
    blackLayer->color.a = 0;
    while (!fadeIn(*blackLayer))
        co_await nextFrame();
    // A listener takes over from here: no picture follows, and onShowed_evnt is not raised.
    if (onBlackShowed_evnt.hasHandlers()) {
        onBlackShowed_evnt.raise(*this);
        co_return;
    }

    const Ref<GameObject> group = object().find(type);
    if (!group)
        co_return;
    const Ref<Sprite> image = group->child<Sprite>("image");
    image->color.a = 0;
    group->setActive(true);
    while (!fadeIn(*image))
        co_await nextFrame();
    group->child("texts").setActive(true);
    onShowed_evnt.raise(*this);
}

} // namespace vantor
