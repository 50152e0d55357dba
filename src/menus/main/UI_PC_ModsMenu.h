#pragma once

#include "menus/main/UI_PC_ModsMenuItem.h"

namespace vantor {

/// The choice of one passive and one active perk: the rows "passive" and "active", of "perk_0" (none) to "perk_10".
class UI_PC_ModsMenu final : public Component {
public:
    Event<UI_PC_ModsMenu&> onYes_evnt;
    Event<UI_PC_ModsMenu&> onNo_evnt;

private:
    void onCreated() override;
    void fillRow(std::string_view type);
    /// Shows a perk's description, and asks whether to take it.
    void offer(UI_PC_ModsMenuItem& item);
    void choose(UI_PC_ModsMenuItem& item);
    void ok();
    GameObject& description() const { return object().child("description"); }

    Ref<UI_PC_ModsMenuItem> offered;
    std::string choosedPassiveName;
    std::string choosedActiveName;
};

} // namespace vantor
