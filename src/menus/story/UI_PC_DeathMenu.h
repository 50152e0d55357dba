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
    void closeUpWithoutPerks();

    Ref<UiItem> toMainMenuButton;
    Ref<Label> floor;
    Ref<GameObject> perk; ///< Copied for each new perk.
    Ref<GameObject> newPerksText;
    Ref<GameObject> perksContainer;
    int perkSize = 100;
    std::string adviceText; ///< The advice, while a perk's description stands in its place.
};

} // namespace vantor
