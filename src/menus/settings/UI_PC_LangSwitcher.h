#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/widgets/UiItem.h"

namespace vantor {

/// The current language's flag, which opens a choice of the others. Each flag is named by its language's code.
class UI_PC_LangSwitcher final : public Component {
public:
    void describe(Fields& fields) override;

private:
    void onStart() override;
    void open();
    void choose(UiItem& flag);
    void close();
    void refresh();

    Ref<GameObject> langMenu;
    Ref<GameObject> langIcons;
    Ref<Sprite> langImage;
    Ref<UiItem> backBtn;
};

} // namespace vantor
