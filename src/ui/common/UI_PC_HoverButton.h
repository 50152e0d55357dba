#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/widgets/UiItem.h"

namespace vantor {

/// Swaps a button's picture while the pointer is over it.
class UI_PC_HoverButton final : public Component {
public:
    void describe(Fields& fields) override;

private:
    void onCreated() override;
    void onDisabled() override { showPassive(); }
    void showActive() { image->setSprite(activeImageName); }
    void showPassive() { image->setSprite(passiveImageName); }

    std::string activeImageName;
    std::string passiveImageName;
    Ref<Sprite> image;
    Ref<UiItem> clickItem;
};

} // namespace vantor
