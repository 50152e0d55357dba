#pragma once

#include "core/db/DbObject.h"
#include "engine/scene/Component.h"
#include "hotel/progression/Crafting.h"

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
    void onEnabled() override;
    void onDisabled() override;

    CraftSlot& slot(int number) const;
    void clearSlots();
    void onRecipeChosen(Object* sender);

    void onCraftPressed();
    void refuse(Crafting::Refusal refusal);
    void showMade(const Crafting::Made& made);
    void refreshButton();
    void showRefusal(std::string_view why);
    void showResult(std::string_view identity);
    void hideResult();
    void showPhoto();

    Routine pulseNeedHome();
    void stopPulse();

    Ref<UiItem> craftButton;
    Ref<GameObject> needHome;
    Ref<Label> needHomeTxt;
    Ref<Label> refusalTxt; ///< Why the last press made nothing.
    std::vector<std::string> _prePreparedItems; ///< What lies in the slots. It stays in the bag until it is used.
    std::vector<std::string> missingItems; ///< What the chosen recipe asks for and the bag lacks.
    RoutineHandle pulse;
};

} // namespace vantor
