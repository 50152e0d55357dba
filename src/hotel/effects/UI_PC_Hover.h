#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/widgets/UiItem.h"

namespace vantor {

/// Tints and scales a look while the pointer is over its sensor. Both default to those on its own object.
class UI_PC_Hover : public Component {
public:
    void describe(Fields& fields) override;

protected:
    Ref<Drawable> look;

private:
    void onCreated() override;
    void onDisabled() override { hoverOut(); }
    void hoverOver();
    void hoverOut();

    Ref<UiItem> sensor;
    float hoverScale = 1;
    Color hoverColor;
    Vec2 baseScale{1, 1};
    Color baseColor;
    bool isHovered = false;
};

class UI_PC_HoverImage final : public UI_PC_Hover {
public:
    void describe(Fields& fields) override;
};

class UI_PC_HoverText final : public UI_PC_Hover {
public:
    void describe(Fields& fields) override;
};

} // namespace vantor
