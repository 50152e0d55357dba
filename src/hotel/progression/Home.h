#pragma once

#include "engine/graphics/Sprite.h"

namespace vantor {

/// The penthouse, whose furniture shows the levels of its upgrades.
class Home final : public Component {
public:
    void describe(Fields& fields) override;

private:
    void onCreated() override;
    void refresh();

    Ref<Sprite> door;
    Ref<Sprite> table;
    Ref<Sprite> bed;
    Ref<Sprite> kitchen;
    Ref<Sprite> vase;
};

} // namespace vantor
