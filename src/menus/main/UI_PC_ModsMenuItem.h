#pragma once

#include "core/db/DbObject.h"
#include "engine/scene/Component.h"

namespace vantor {

/// One perk to start with, or the choice of none.
class UI_PC_ModsMenuItem final : public Component {
public:
    /// With no record it stands for no perk, and begins selected.
    void configurate(const DbObject* perk);
    void setSelected(bool isSelected);

    Event<UI_PC_ModsMenuItem&> onPressed;
    std::string perkName;
};

} // namespace vantor
