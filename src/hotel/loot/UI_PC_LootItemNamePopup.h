#pragma once

#include "engine/text/Label.h"

namespace vantor {

/// A short-lived line beside the bag that names what went into it.
class UI_PC_LootItemNamePopup final : public Component {
public:
    static void add(std::string_view lootName);

    void describe(Fields& fields) override;

private:
    Ref<Label> textItem;
};

} // namespace vantor
