#pragma once

#include "engine/scene/Component.h"

namespace vantor {

class Label;
class Sprite;

/// A hand slot. The one with "1" in its name is the hero's first, and the other his second.
class UI_PC_FightingItem final : public Component {
public:
    /// "" empties the slot. Anything but a weapon is refused.
    void setItem(std::string_view identity);
    void setItemInInventory(std::string_view identity);
    void refresh();
    void clear();
    void setSelected(bool isInHand);
    void showPlus();
    void hidePlus();

    const std::string& item() const { return currentItem; }
    bool holdsWeapon() const { return !currentItem.empty(); }
    bool isPlusShown() const { return plus->isActive(); }

    void describe(Fields& fields) override;

    Event<UI_PC_FightingItem&> onClick_evnt;
    Event<UI_PC_FightingItem&> onRightClick_evnt;
    Event<UI_PC_FightingItem&> onChanged_evnt; ///< A weapon was put into it, in the bag.

private:
    void onCreated() override;
    void onEnabled() override;
    void onStart() override;
    void update() override;
    void onPressed();
    void showContents(bool isShown);

    Ref<Sprite> itemIcon;
    Ref<Label> itemName;
    Ref<Label> itemDescription;
    Ref<Label> bonusText;
    Ref<GameObject> selected;
    Ref<GameObject> notSetImage;
    Ref<GameObject> plus;
    std::string currentItem;
    bool isInInventory = false;
    bool isSelected = false;
};

} // namespace vantor
