#pragma once

#include "engine/scene/Component.h"
#include "hotel/hero/WeaponChoice.h"

namespace vantor {

class UI_PC_FightingItem;

/// The pair of hand slots. The pair in the bag is where weapons are put; the one over the hotel switches between them.
class UI_PC_WeaponsChanger final : public Component, public WeaponChoice {
public:
    void describe(Fields& fields) override;

    /// The last window over the hotel has closed: the slots that one kept hidden come back.
    void windowsClosed();

private:
    void onCreated() override;
    void onEnabled() override;
    void joinBag();
    void joinScreen();

    void show();
    void hide(Object* sender);
    void refresh();
    void checkSlots();
    void chooseWeapon(UI_PC_FightingItem& slot);
    void putSelectedWeapon(UI_PC_FightingItem& slot);
    void onSlotChanged(UI_PC_FightingItem& slot);
    UI_PC_FightingItem& otherThan(const UI_PC_FightingItem& slot) const;

    Ref<UI_PC_FightingItem> itemFirst;
    Ref<UI_PC_FightingItem> itemSecond;
    bool isShowed = false; ///< It is wanted, though a window may be keeping it hidden.
    bool isInInventory = false;
};

} // namespace vantor
