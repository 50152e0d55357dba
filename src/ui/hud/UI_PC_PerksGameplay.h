#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/UiItem.h"

namespace vantor {

/// The run's two perks: the active one's button, and a description of each under the pointer.
class UI_PC_PerksGameplay final : public Component {
public:
    void describe(Fields& fields) override;

private:
    void onStart() override;
    void refresh();
    void explainOnHover(UiItem& clicker, GameObject& panel, const std::string& perk);

    Ref<UiItem> activePerkClicker;
    Ref<UiItem> passivePerkClicker;
    Ref<Sprite> activeIcon;
    Ref<Sprite> passiveIcon;
    Ref<Sprite> activeBack;
    Ref<Label> activeText;
    Ref<GameObject> activeDesc;
    Ref<GameObject> passiveDesc;
};

} // namespace vantor
