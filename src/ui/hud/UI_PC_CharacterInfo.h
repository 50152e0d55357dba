#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/widgets/UiItem.h"
#include "ui/hud/StatGauge.h"

namespace vantor {

class CharacterData;

/// The heads-up display: the hero's face, his health and food, and the marks beside them.
class UI_PC_CharacterInfo final : public Component {
public:
    void describe(Fields& fields) override;

private:
    void onCreated() override;
    void onStart() override { updateStats(); }
    void updateStats();
    void previewSleep(Object* sender);
    void showHurtFace();
    void checkAvatar();
    void showEatButton(bool isShown);

    Ref<StatGauge> health;
    Ref<StatGauge> food;
    Ref<Sprite> avatar;
    Ref<GameObject> levelUpIcon;
    Ref<GameObject> poisonIcon;
    Ref<UiItem> plus; ///< Eats what is selected in the bag.
    bool isSleepingMenuMod = false;
};

} // namespace vantor
