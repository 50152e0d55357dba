#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/UiItem.h"

namespace vantor {

class InteractiveElectricityShield;

/// Asks whether to give up an item: here, the part that repairs a power shield.
class UI_PC_ElevatorSureMenu : public Component {
public:
    /// Set before the window is shown.
    Ref<InteractiveElectricityShield> shield;

    void describe(Fields& fields) override;

protected:
    virtual void SetItemID();
    virtual void SureAction();
    virtual void Close();

    std::string needItem;

private:
    void onStart() override { Initialize(); }
    void onEnabled() override { Refresh(); }
    void Initialize();
    void Refresh();

    Ref<Sprite> itemImage;
    Ref<Label> itemName;
    Ref<UiItem> yesBtn;
    Ref<UiItem> noBtn;
};

} // namespace vantor
