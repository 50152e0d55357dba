#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"

namespace vantor {

/// A short-lived line beside the bag that names what went into it. Those after it close up when it goes.
class UI_PC_LootItemNamePopup final : public Component {
public:
    static void add(std::string_view lootName);

    void describe(Fields& fields) override;

private:
    void leave();

    Ref<Label> textItem;
    Ref<Sprite> plate;
};

} // namespace vantor
