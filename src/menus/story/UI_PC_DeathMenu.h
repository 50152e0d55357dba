#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/UiItem.h"

namespace vantor {

/// The death screen: counts the death, grants the run's perks, and leaves a fresh game in the store.
class UI_PC_DeathMenu final : public Component {
public:
    void describe(Fields& fields) override;

private:
    void onStart() override;
    void showNewPerks();
    void explainOnHover(UiItem& icon, const std::string& perkName);
    void layOut();

    Ref<UiItem> toMainMenuButton;
    Ref<Label> floor;
    Ref<GameObject> perk; ///< Copied for each new perk.
    Ref<GameObject> newPerksText;
    Ref<GameObject> perksContainer;
    int perkSize = 100;
    std::string adviceText; ///< The advice, while a perk's description stands in its place.
    std::vector<Ref<GameObject>> icons;
    std::vector<float> placesBelow; ///< Of the advice and the button, as the scene has them.
    struct Part {
        Ref<GameObject> object;
        float ownHeight;
        Vec2 ownScale;
    };
    std::vector<Part> underThePicture; ///< The title and all below it, which a tall window grows beyond the picture.
    Vec2 ownScale{1, 1};
    Vec3 ownPlace;
    Vec2 ownAdvice; ///< The advice's box, as the scene has it.
};

} // namespace vantor
