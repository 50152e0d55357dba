#pragma once

#include "engine/scene/Component.h"

namespace vantor {

class Sprite;

/// The bin's picture turns grey once the pointer has left it.
class UI_PC_InventoryTrashBasket final : public Component {
public:
    void describe(Fields& fields) override;

private:
    void onCreated() override;

    Ref<Sprite> icon;
    Color passiveColor = Color::bytes(178, 178, 178, 0.5f);
};

} // namespace vantor
