#pragma once

#include "core/db/DbObject.h"
#include "engine/scene/Component.h"

namespace vantor {

class CraftSlot;
class Label;
class UiItem;

/// The bag's craft page: lays out the chosen recipe's ingredients, and makes whatever those that are there add up to.
class UI_PC_Craft final : public Component {
public:
    void describe(Fields& fields) override;

private:
    void onCreated() override;
    void onDisabled() override;

    CraftSlot& slot(int number) const;
    void clearSlots();
    void onRecipeChosen(Object* sender);

    void onCraftPressed();
    bool tryCraft();
    void craft(const DbObject& recipe);
    void showResult(std::string_view identity);
    void hideResult();
    void showPhoto();

    Routine pulseNeedHome();
    void stopPulse();

    Ref<UiItem> craftButton;
    Ref<GameObject> needHome;
    Ref<Label> needHomeTxt;
    std::vector<std::string> _prePreparedItems; ///< What lies in the slots. It stays in the bag until it is used.
    RoutineHandle pulse;
};

} // namespace vantor
