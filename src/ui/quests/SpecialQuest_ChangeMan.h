/*
 * Declares a Quest built on two database records, the item given and the item needed, each with
 * its own icon and label, and answers reward() from the given one.
 */
#pragma once

#include "core/db/DbManager.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "ui/quests/Quest.h"

namespace vantor {

/// The trader, who swaps one random item for another.
class SpecialQuest_ChangeMan final : public Quest {
public:
    DbObject haveItem; ///< What he gives.
    DbObject needItem;

    // Read from haveItem at each call, so it follows the record set at that moment.
    std::string reward() const override { return haveItem.getDataValue("identity"); }

    void describe(Fields& fields) override;

private:
    void onCreated() override;
    void onEnabled() override;
    void showOffer(bool isShown);
    void accept();

    Ref<Sprite> needIcon;
    Ref<Label> needText;
    Ref<Sprite> haveIcon;
    Ref<Label> haveText;
    Ref<UiItem> yesBtn;
    Ref<UiItem> noBtn;
    Ref<UiItem> haveNotBtn;
    Ref<UiItem> askBtn;
    Ref<GameObject> dialogObj;
};

} // namespace vantor
