#pragma once

#include "core/db/DbObject.h"
#include "engine/scene/Component.h"

namespace vantor {

/// One cell of the touch layout's bag.
class InvItem : public Component {
public:
    /// `count` is what is left of the record outside the craft slots.
    void configurate(const DbObject& record, int count);
    const DbObject& model() const { return _model; }
    std::string identity() const { return _model.getDataValue("identity"); }
    void setSelected(bool isSelected);
    bool use() const { return true; }

private:
    void onCreated() override;

    DbObject _model;
};

class InvWeaponItem final : public InvItem {
public:
    bool use() const { return false; }
};

} // namespace vantor
